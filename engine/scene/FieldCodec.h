#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Template.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// While a file is read: the objects and components it gave ids to.
struct FieldReadContext {
    const std::unordered_map<std::string, SceneObject*>* ids = nullptr;
    std::string where; // "Type.field on 'object'", for error messages
    SceneObject* Resolve(const Json& value) const;
};

// While a tree is written: ids of the objects and components inside it.
struct FieldWriteContext {
    const std::unordered_map<const SceneObject*, std::string>* ids = nullptr;
    Json Reference(const SceneObject* target) const;
};

// Names of an enumeration's values, as scene files write them.
template <class E> struct EnumNames { static inline std::vector<std::pair<std::string, E>> names; };

void ReportFieldError(const FieldReadContext& context, std::string_view problem);

// How one field type is read from and written to JSON. Unsupported types do not compile.
template <class V> struct FieldCodec;

template <> struct FieldCodec<int> {
    static void Read(const Json& j, int& v, const FieldReadContext& c);
    static Json Write(const int& v, const FieldWriteContext&) { return v; }
};
template <> struct FieldCodec<float> {
    static void Read(const Json& j, float& v, const FieldReadContext& c);
    static Json Write(const float& v, const FieldWriteContext&) { return v; }
};
template <> struct FieldCodec<double> {
    static void Read(const Json& j, double& v, const FieldReadContext& c);
    static Json Write(const double& v, const FieldWriteContext&) { return v; }
};
template <> struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, const FieldReadContext& c);
    static Json Write(const bool& v, const FieldWriteContext&) { return v; }
};
template <> struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, const FieldReadContext& c);
    static Json Write(const std::string& v, const FieldWriteContext&) { return v; }
};
template <> struct FieldCodec<Vector2> {
    static void Read(const Json& j, Vector2& v, const FieldReadContext& c);
    static Json Write(const Vector2& v, const FieldWriteContext&) { return Json::array({v.x, v.y}); }
};
template <> struct FieldCodec<Vector3> {
    static void Read(const Json& j, Vector3& v, const FieldReadContext& c);
    static Json Write(const Vector3& v, const FieldWriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
// Euler degrees [x, y, z], or [x, y, z, w] as a quaternion.
template <> struct FieldCodec<Quaternion> {
    static void Read(const Json& j, Quaternion& v, const FieldReadContext& c);
    static Json Write(const Quaternion& v, const FieldWriteContext&);
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color> {
    static void Read(const Json& j, Color& v, const FieldReadContext& c);
    static Json Write(const Color& v, const FieldWriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};
// A template path, "Prefabs/Guest".
template <> struct FieldCodec<Template> {
    static void Read(const Json& j, Template& v, const FieldReadContext& c);
    static Json Write(const Template& v, const FieldWriteContext&) { return v.path(); }
};

// Enumerations by value name (a number is accepted too).
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const Json& j, E& v, const FieldReadContext& c) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<std::int64_t>());
            return;
        }
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::names) {
                if (name == j.get_ref<const std::string&>()) {
                    v = value;
                    return;
                }
            }
        }
        ReportFieldError(c, "unknown enumeration value " + j.dump());
    }
    static Json Write(const E& v, const FieldWriteContext&) {
        for (const auto& [name, value] : EnumNames<E>::names) {
            if (value == v) return name;
        }
        return static_cast<std::int64_t>(v);
    }
};

template <class V> struct FieldCodec<std::vector<V>> {
    static void Read(const Json& j, std::vector<V>& v, const FieldReadContext& c) {
        if (!j.is_array()) {
            ReportFieldError(c, "expected a list");
            return;
        }
        v.clear();
        for (const Json& item : j) {
            V value{};
            FieldCodec<V>::Read(item, value, c);
            v.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<V>& v, const FieldWriteContext& c) {
        Json list = Json::array();
        for (const V& item : v)
            list.push_back(FieldCodec<V>::Write(item, c));
        return list;
    }
};

// References to objects or components of the same file: {"ref": "id"}. An object id
// given for a component field means that object's component of the field's type.
template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, const FieldReadContext& c) {
        v = nullptr;
        if (j.is_null()) return;
        SceneObject* target = c.Resolve(j);
        if (target == nullptr) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* component = dynamic_cast<Component*>(target)) target = &component->gameObject();
            v = Ref<T>(dynamic_cast<GameObject*>(target));
        } else {
            T* direct = dynamic_cast<T*>(target);
            if (direct == nullptr) {
                GameObject* object = dynamic_cast<GameObject*>(target);
                if (object == nullptr) object = &dynamic_cast<Component*>(target)->gameObject();
                direct = object->GetComponent<T>().Get();
            }
            if (direct == nullptr)
                ReportFieldError(c, "reference " + j.dump() + " has no component of this type");
            v = Ref<T>(direct);
        }
    }
    static Json Write(const Ref<T>& v, const FieldWriteContext& c) {
        return c.Reference(ToSceneObject(v.Get()));
    }
};

} // namespace Engine
