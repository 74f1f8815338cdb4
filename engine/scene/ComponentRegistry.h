#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

// One serialised field of a component type.
struct ComponentField {
    std::string name;
    std::function<void(Component&, const Json&, const FieldReadContext&)> read;
    std::function<Json(const Component&, const FieldWriteContext&)> write;
};

// A component type scene and template files can name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    const MonoBehaviour::FrameCalls* frameCalls = &MonoBehaviour::VirtualFrameCalls(0); // never null
    std::function<std::unique_ptr<Component>()> create;
    std::vector<ComponentField> fields;

    const ComponentField* FindField(std::string_view fieldName) const;
};

template <class T> class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(&type) {}

    // A member of T (or of a base of T) of any type FieldCodec knows.
    template <class V, class C>
    requires std::derived_from<T, C> ComponentTypeBuilder& Field(std::string name, V C::*member) {
        type_->fields.push_back(ComponentField{
            std::move(name),
            [member](Component& component, const Json& value, const FieldReadContext& context) {
                FieldCodec<V>::Read(value, static_cast<T&>(component).*member, context);
            },
            [member](const Component& component, const FieldWriteContext& context) {
                return FieldCodec<V>::Write(static_cast<const T&>(component).*member, context);
            }});
        return *this;
    }

private:
    ComponentType* type_;
};

// Every component type that files name registers once, with its serialised fields:
//
//     ComponentRegistry::Register<DoorView>("DoorView").Field("speed", &DoorView::speed);
//
// from a module's registration function, or in the component's header as
//     inline const ComponentRegistration<DoorView> kDoorView{"DoorView", [](auto& t) { t.Field(...); }};
// Registering a name again replaces its description.
class ComponentRegistry {
public:
    template <class T> static ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        ComponentType& type = Add(std::move(name), typeid(T), MonoBehaviour::FrameCallsOf<T>(),
                                  [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        return ComponentTypeBuilder<T>(type);
    }
    template <class E> static void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
        EnumNames<E>::names = std::move(names);
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static const ComponentType* FindFor(const Component& component) { return Find(typeid(component)); }

private:
    static ComponentType& Add(std::string name, std::type_index type,
                              const MonoBehaviour::FrameCalls& frameCalls,
                              std::function<std::unique_ptr<Component>()> create);
};

template <class T> struct ComponentRegistration {
    explicit ComponentRegistration(std::string name, void (*describe)(ComponentTypeBuilder<T>&) = nullptr) {
        ComponentTypeBuilder<T> builder = ComponentRegistry::Register<T>(std::move(name));
        if (describe != nullptr) describe(builder);
    }
};

} // namespace Engine
