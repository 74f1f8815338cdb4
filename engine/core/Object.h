#pragma once

namespace Engine {

// Root of every engine and game object whose dynamic type matters at run time
// (injection keys, scene objects, components). Polymorphic, never copied by slicing.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

} // namespace Engine
