#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/core/SingletonTypeName.h"

#include <typeindex>

namespace Game {

// Base of a scene component that exists once and survives scene loads: Instance
// finds the first active one or creates one on a new object named after the type
// followed by " (Singleton)"; a second one created later destroys its own object.
// Subclasses that override Awake call this one first.
template <class T> class SceneSingleton : public Engine::MonoBehaviour {
public:
    static Engine::Ref<T> Instance() {
        if (!_instance) {
            _instance = Engine::SceneObject::FindObjectOfType<T>();
            if (!_instance) {
                auto object = Engine::GameObject::Create(SingletonTypeName::Full(typeid(T)) + " (Singleton)");
                _instance = object->template AddComponent<T>();
                Engine::SceneObject::DontDestroyOnLoad(*object);
            }
        }
        return _instance;
    }

    void Awake() override {
        if (_instance && _instance.Get() != this) {
            Engine::SceneObject::Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        Engine::SceneObject::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline Engine::Ref<T> _instance;
};

} // namespace Game
