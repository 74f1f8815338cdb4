/*
 * Answers each question about a scene by looking its integer handle up in the current world at the
 * time of the call, with a neutral answer (false, empty, 0, or -1 for the build index) when there
 * is no world or the lookup finds no scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

const World::SceneData* DataOf(int handle) {
    const World* world = World::Current();
    return world != nullptr ? world->FindScene(handle) : nullptr;
}

} // namespace

bool Scene::IsValid() const {
    return DataOf(handle_) != nullptr;
}

bool Scene::isLoaded() const {
    const World::SceneData* data = DataOf(handle_);
    return data != nullptr && data->loaded;
}

std::string Scene::name() const {
    const World::SceneData* data = DataOf(handle_);
    return data != nullptr ? data->name : std::string{};
}

std::string Scene::path() const {
    const World::SceneData* data = DataOf(handle_);
    return data != nullptr ? data->path : std::string{};
}

int Scene::buildIndex() const {
    const World::SceneData* data = DataOf(handle_);
    return data != nullptr ? data->buildIndex : -1;
}

int Scene::rootCount() const {
    const World::SceneData* data = DataOf(handle_);
    return data != nullptr ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    if (const World::SceneData* data = DataOf(handle_)) {
        // The raw root pointers become Refs here, so an entry in the caller's list reads as null
        // once its object is destroyed.
        for (Transform* root : data->roots)
            roots.emplace_back(root->gameObject());
    }
    return roots;
}

} // namespace Engine
