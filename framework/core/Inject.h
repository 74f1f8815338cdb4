#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Injection {

// One field marked for injection: the type it is filled with (looked up exactly) and how
// to write it into an object.
struct InjectField {
    std::type_index type;
    void (*assign)(Engine::Object& target, Engine::Object& value);
};

using InjectFieldList = std::vector<InjectField>;

// The mark on a class with injected fields. A class lists its marked fields once, by
// overriding InjectFields with the fields it declares added to its base's list:
//
//     class RoomState : public Game::Core::State {
//     protected:
//         RoomController* _room = nullptr;
//         Game::Core::Timer* _timer = nullptr;
//     public:
//         Injection::InjectFieldList InjectFields() const override {
//             return Injection::Inject<&RoomState::_room, &RoomState::_timer>(State::InjectFields());
//         }
//     };
//
// Fields are non-owning pointers to objects that derive from Engine::Object; the owners
// are the ones the game's lifecycle names (contexts only reference them).
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual InjectFieldList InjectFields() const { return {}; }
};

namespace Detail {

template <class Member> struct InjectMember;

template <class Owner, class Value> struct InjectMember<Value * Owner::*> {
    using OwnerType = Owner;
    using ValueType = Value;
};

// Throws std::bad_cast naming both types when the installed object is not of the field's type.
[[noreturn]] void FailCast(std::type_index installed, std::type_index wanted);

// T reached from Object by a plain downcast (Object a single, non-virtual base of T).
template <class T>
concept StaticallyCastFromObject = requires(Engine::Object& object) { static_cast<T&>(object); };

template <class T> T& CastInstalled(Engine::Object& value) {
    // Most objects are installed under their own type: then the cast needs no search.
    if constexpr (StaticallyCastFromObject<T>)
        if (&typeid(value) == &typeid(T)) return static_cast<T&>(value);
    if (auto* typed = dynamic_cast<T*>(&value)) return *typed;
    FailCast(typeid(value), typeid(T));
}

// The injector runs a field list only on objects of the type that gave it, and a type lists the
// fields of its own class and its bases: the target is always an Owner.
template <class Owner> Owner& OwnerOf(Engine::Object& target) {
    if constexpr (StaticallyCastFromObject<Owner>)
        return static_cast<Owner&>(target);
    else
        return dynamic_cast<Owner&>(target);
}

template <auto Member> void Assign(Engine::Object& target, Engine::Object& value) {
    using Traits = InjectMember<decltype(Member)>;
    auto& owner = OwnerOf<typename Traits::OwnerType>(target);
    owner.*Member = &CastInstalled<typename Traits::ValueType>(value);
}

} // namespace Detail

// The field list of Members (pointers to pointer fields), after the base's list.
template <auto... Members> InjectFieldList Inject(InjectFieldList base = {}) {
    (base.push_back({std::type_index(typeid(typename Detail::InjectMember<decltype(Members)>::ValueType)),
                     &Detail::Assign<Members>}),
     ...);
    return base;
}

} // namespace Injection
