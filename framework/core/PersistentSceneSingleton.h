#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/core/SingletonTypeName.h"

#include <typeindex>

namespace Game {

// Base of a scene component that exists once for the whole run and survives scene
// loads: the first instance found or created wins, a later one destroys its own
// object and logs a warning. Once the application has begun quitting, Instance
// hands out nothing, so late callers during shutdown create no new object.
// The stored instance is a Ref: an instance destroyed by someone else reads null.
// Subclasses that override Awake, OnDestroy or OnApplicationQuit call these first.
template <class T> class PersistentSceneSingleton : public Engine::MonoBehaviour {
public:
    static Engine::Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        if (!_instance) {
            _instance = Engine::SceneObject::FindObjectOfType<T>();
            if (!_instance) {
                auto object = Engine::GameObject::Create(SingletonTypeName::Short(typeid(T)));
                _instance = object->template AddComponent<T>();
            }
        }
        return _instance;
    }
    static Engine::Ref<T> I() { return Instance(); }
    static bool CanGetInstance() { return static_cast<bool>(_instance) || !applicationIsQuitting; }
    static bool ExistInstance() { return static_cast<bool>(_instance); }
    // Destroys the stored instance's object at once and forgets it.
    static void Release() {
        if (_instance) Engine::SceneObject::DestroyImmediate(&_instance->gameObject());
        _instance = nullptr;
    }

    void Awake() override {
        if (_instance && _instance.Get() != this) {
            isAwakeDestroy = true;
            Engine::SceneObject::Destroy(&gameObject());
            Engine::Log::Warning("[Singleton] Instance '" + SingletonTypeName::Full(typeid(T)) +
                                 "' already exist");
            return;
        }
        Engine::SceneObject::DontDestroyOnLoad(gameObject());
        _instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (!isAwakeDestroy) _instance = nullptr;
    }
    void OnApplicationQuit() override {
        _instance = nullptr;
        applicationIsQuitting = true;
    }

    bool isAwakeDestroy = false;

protected:
    static inline Engine::Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
};

} // namespace Game
