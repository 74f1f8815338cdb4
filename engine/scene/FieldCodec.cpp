/*
 * Reads component fields from JSON, and writes quaternions and object references back. The value
 * readers check the kind of JSON first; on a mismatch they log the place named in the context and
 * leave the field as it was, so it keeps its earlier value. References take one of two forms: an
 * id for objects inside the tree, or a packed handle for live objects outside it.
 */
#include "engine/scene/FieldCodec.h"

#include <cstdio>

namespace Engine {
namespace {

// Checks the length and every item before writing anything, so out is untouched on failure. It
// must have room for maximum floats; when the list is shorter, the remaining slots keep what the
// caller put there.
bool ReadFloats(const Json& j, float* out, std::size_t minimum, std::size_t maximum,
                const FieldReadContext& c) {
    if (!j.is_array() || j.size() < minimum || j.size() > maximum) {
        ReportFieldError(c, "expected a list of " + std::to_string(minimum) + " numbers, got " + j.dump());
        return false;
    }
    for (const Json& item : j) {
        if (!item.is_number()) {
            ReportFieldError(c, "expected numbers, got " + j.dump());
            return false;
        }
    }
    for (std::size_t i = 0; i < j.size(); ++i)
        out[i] = j[i].get<float>();
    return true;
}

} // namespace

void ReportFieldError(const FieldReadContext& context, std::string_view problem) {
    Log::Error("scene data: " + context.where + ": " + std::string(problem));
}

SceneObject* FieldReadContext::Resolve(const Json& value) const {
    // Without an id table a "ref" cannot be looked up and ends in the format error at the bottom.
    if (value.is_object() && value.contains("ref") && value["ref"].is_string() && ids != nullptr) {
        const auto found = ids->find(value["ref"].get<std::string>());
        if (found != ids->end()) return found->second;
        ReportFieldError(*this, "no object or component with id " + value["ref"].dump());
        return nullptr;
    }
    if (value.is_object() && value.contains("external") && value["external"].is_number_unsigned()) {
        // A live object outside the copied tree (clones keep pointing at it).
        const auto packed = value["external"].get<std::uint64_t>();
        // The low 32 bits are the index and the high 32 the generation, as Reference packs them:
        // 8589934597 is 2 * 4294967296 + 5, so index 5, generation 2.
        return ObjectTable::Lookup(
            {static_cast<std::uint32_t>(packed & 0xffffffffu), static_cast<std::uint32_t>(packed >> 32)});
    }
    ReportFieldError(*this, "expected {\"ref\": id}, got " + value.dump());
    return nullptr;
}

Json FieldWriteContext::Reference(const SceneObject* target) const {
    if (target == nullptr) return nullptr;
    // An id is preferred, because it leads to the new object when the tree is built again, while a
    // handle leads back to the existing one.
    if (ids != nullptr) {
        const auto found = ids->find(target);
        if (found != ids->end()) return Json{{"ref", found->second}};
    }
    const ObjectHandle handle = target->Handle();
    return Json{{"external", (std::uint64_t{handle.generation} << 32) | handle.index}};
}

void FieldCodec<int>::Read(const Json& j, int& v, const FieldReadContext& c) {
    // A number written with a fraction part, even 3.0, is not an integer to the JSON library and
    // is refused.
    if (j.is_number_integer()) {
        v = j.get<int>();
    } else {
        ReportFieldError(c, "expected a whole number, got " + j.dump());
    }
}

void FieldCodec<float>::Read(const Json& j, float& v, const FieldReadContext& c) {
    if (j.is_number()) {
        v = j.get<float>();
    } else {
        ReportFieldError(c, "expected a number, got " + j.dump());
    }
}

void FieldCodec<double>::Read(const Json& j, double& v, const FieldReadContext& c) {
    if (j.is_number()) {
        v = j.get<double>();
    } else {
        ReportFieldError(c, "expected a number, got " + j.dump());
    }
}

void FieldCodec<bool>::Read(const Json& j, bool& v, const FieldReadContext& c) {
    if (j.is_boolean()) {
        v = j.get<bool>();
    } else {
        ReportFieldError(c, "expected true or false, got " + j.dump());
    }
}

void FieldCodec<std::string>::Read(const Json& j, std::string& v, const FieldReadContext& c) {
    if (j.is_string()) {
        v = j.get<std::string>();
    } else {
        ReportFieldError(c, "expected a text, got " + j.dump());
    }
}

void FieldCodec<Vector2>::Read(const Json& j, Vector2& v, const FieldReadContext& c) {
    float values[2] = {};
    if (ReadFloats(j, values, 2, 2, c)) v = {values[0], values[1]};
}

void FieldCodec<Vector3>::Read(const Json& j, Vector3& v, const FieldReadContext& c) {
    float values[3] = {};
    // The third number may be left out: [4, 5] reads as (4, 5, 0).
    if (ReadFloats(j, values, 2, 3, c)) v = {values[0], values[1], values[2]};
}

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, const FieldReadContext& c) {
    float values[4] = {};
    if (!ReadFloats(j, values, 3, 4, c)) return;
    // Three numbers are angles, four a quaternion. The four are normalised, since hand-written
    // values need not have length 1.
    v = j.size() == 3 ? Quaternion::Euler(values[0], values[1], values[2])
                      : Quaternion{values[0], values[1], values[2], values[3]}.normalized();
}

Json FieldCodec<Quaternion>::Write(const Quaternion& v, const FieldWriteContext&) {
    // Exact: written as the quaternion itself, not as rounded angles.
    return Json::array({v.x, v.y, v.z, v.w});
}

void FieldCodec<Color>::Read(const Json& j, Color& v, const FieldReadContext& c) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is tested first, so the later reads stay inside the text. "#FF8000" gives
        // 255, 128, 0 and keeps alpha 255, that is about (1, 0.5, 0, 1); with nine characters the
        // last two replace the alpha.
        const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
                        (text.size() == 7 || std::sscanf(text.c_str() + 7, "%2x", &a) == 1);
        if (!ok) {
            ReportFieldError(c, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump());
            return;
        }
        v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    // Alpha is preset to 1, so a list of three numbers is opaque.
    float values[4] = {0, 0, 0, 1};
    if (ReadFloats(j, values, 3, 4, c)) v = {values[0], values[1], values[2], values[3]};
}

void FieldCodec<Template>::Read(const Json& j, Template& v, const FieldReadContext& c) {
    if (j.is_string()) {
        v = Template(j.get<std::string>());
    } else if (j.is_null()) {
        // Null clears the field, unlike a wrong kind of value, which leaves it alone.
        v = Template();
    } else {
        ReportFieldError(c, "expected a template path, got " + j.dump());
    }
}

} // namespace Engine
