/*
 * Ties an object's lifetime to its slot in the object table and passes the static destroy, keep
 * and search calls on to a world, where the work is done; without a current world, destroying does
 * nothing and searches come back empty.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject() : handle_(ObjectTable::Register(this)) {}

SceneObject::~SceneObject() {
    ReleaseHandle();
}

void SceneObject::ReleaseHandle() {
    // Zeroing the handle below makes a second call a no-op, so the destructor can follow an
    // earlier release without releasing the slot twice.
    if (!handle_) return;
    ObjectTable::Release(handle_);
    handle_ = {};
}

void SceneObject::Destroy(SceneObject* object, float delaySeconds) {
    if (World* world = World::Current()) world->Destroy(object, delaySeconds);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (World* world = World::Current()) world->DestroyImmediate(object);
}

void SceneObject::DontDestroyOnLoad(GameObject& object) {
    object.world().DontDestroyOnLoad(object);
}

void SceneObject::DontDestroyOnLoad(const Ref<GameObject>& object) {
    if (GameObject* target = object.Get()) DontDestroyOnLoad(*target);
}

SceneObject* SceneObject::FindFirst(TypeMatch match, bool includeInactive) {
    World* world = World::Current();
    return world != nullptr ? world->FindFirst(match, includeInactive) : nullptr;
}

std::vector<SceneObject*> SceneObject::FindAll(TypeMatch match, bool includeInactive) {
    World* world = World::Current();
    return world != nullptr ? world->FindAll(match, includeInactive) : std::vector<SceneObject*>{};
}

} // namespace Engine
