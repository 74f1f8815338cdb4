#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "framework/core/IComponentPoolFactory.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game::UI::Pool {

// An idle pooled object and the template it was made from.
struct poolMdoe {
    int id = 0;
    std::string name;
    Engine::Ref<Engine::GameObject> obj;
};

// A pool of scene objects made from object templates. Get hands out an idle
// object of a randomly chosen template (making a new one only when none is idle)
// under Content, Release takes it back (inactive, under the pool storage). New
// objects are named "<template>_<template index>_<running number>", and the
// template index is read back from that name on release, so template names must
// not contain "_". Handed-out objects are held by Ref: one destroyed by its owner
// meanwhile is never touched again. Taking and releasing cost the same for a pool of
// thousands (the coins of a busy hotel) as for a pool of three.
class ComponentPoolFactory : public Engine::MonoBehaviour, public IComponentPoolFactory {
public:
    std::vector<Engine::Template> templates; // set in the editor
    int _count = 0;                          // made in advance on wake
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Engine::Transform> _poolStorage; // may be empty

    Engine::Ref<Engine::Transform> Content() const override { return _content; }
    int CountInstances() const override { return static_cast<int>(_instanceAt.size()); }
    // The first template (the carried-goods model of an inventory pool); empty without one.
    Engine::Template InventoryTemplate() const;
    // The idle objects still alive, oldest first (for tests and tools: it copies).
    std::vector<poolMdoe> IdleObjects() const;

    // The component T of a handed-out object placed at the end of Content's
    // handed-out children, or null.
    template <class T> Engine::Ref<T> Get() { return Get<T>(CountInstances()); }
    // The component T of a handed-out object placed at `siblingIndex` under Content, or null.
    template <class T> Engine::Ref<T> Get(int siblingIndex) {
        const Engine::Ref<Engine::GameObject> object = TakeObject();
        if (!object) return nullptr;
        Engine::Ref<T> component = object->GetComponent<T>();
        if (!component) return nullptr;
        HandOut(*object, siblingIndex);
        return component;
    }
    // Takes a handed-out object back; anything else is left alone.
    template <class T> void Release(const Engine::Ref<T>& component) {
        if (T* alive = component.Get()) ReleaseObject(alive->gameObject());
    }
    void ReleaseAllInstances() override;
    void Dispose() override;

    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> TakeObject();
    int ChooseTemplate() const;
    Engine::Ref<Engine::GameObject> MakeObject(int templateIndex);
    void HandOut(Engine::GameObject& object, int siblingIndex);
    void ReleaseObject(Engine::GameObject& object);
    void ParkIdle(Engine::GameObject& object);
    void ForgetReleasedSlots();

    struct Idle {
        poolMdoe object;
        std::uint64_t parked; // when it was parked, over all templates
    };

    // Handed out, in hand-out order; a released object leaves an empty slot, and the slots are
    // closed up once they outnumber the objects still out.
    std::vector<Engine::Ref<Engine::GameObject>> _instances;
    std::unordered_map<Engine::ObjectHandle, std::size_t> _instanceAt; // handed out -> its slot
    std::size_t _releasedSlots = 0;
    std::vector<std::deque<Idle>> _poollist; // idle, by template, oldest first
    std::uint64_t _parkings = 0;
    int objIndex = 0;
};

} // namespace Game::UI::Pool
