/*
 * Makes copies by building a JSON tree: a template brings its own, a live object is first written
 * to one. Both then go the same way, where the copy is built inactive, named, parented and placed,
 * and only then activated, so its waking code sees the final position.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneSerializer.h"

namespace Engine {
namespace {

// The given position and rotation; with place false the tree's own values stay.
struct Placement {
    bool place = false;
    Vector3 position;
    Quaternion rotation;
};

Ref<GameObject> Build(const Json& tree, const std::string& source, Transform* parent,
                      const Placement& placement) {
    World& world = World::Require();
    // A child is built in its parent's scene, which need not be the active one.
    const Scene scene = parent != nullptr ? parent->gameObject().scene() : world.activeScene();
    SceneSerializer::Built built = SceneSerializer::Build({&tree}, scene, source);
    if (built.roots.empty()) return {};
    Ref<GameObject> root = built.roots.front();
    root->name += "(Clone)";
    if (parent != nullptr) root->transform().SetParent(parent, false);
    // Done after parenting, so hanging the copy under its parent cannot shift it afterwards.
    if (placement.place) {
        root->transform().SetPosition(placement.position);
        root->transform().SetRotation(placement.rotation);
    }
    SceneSerializer::Activate(built);
    return root;
}

Ref<GameObject> FromTemplate(const Template& source, Transform* parent, const Placement& placement) {
    const Json* tree = source.tree();
    if (tree == nullptr) {
        Log::Error("cannot instantiate the missing template \"" + source.path() + "\"");
        return {};
    }
    return Build(*tree, "template " + source.path(), parent, placement);
}

} // namespace

Ref<GameObject> Instantiate(const Template& source, Transform* parent) {
    return FromTemplate(source, parent, {});
}

Ref<GameObject> Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    return FromTemplate(source, parent, {true, position, rotation});
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    if (!original.IsAlive()) return {};
    const Json tree = SceneSerializer::WriteObject(original);
    Ref<GameObject> copy = Build(tree, "copy of '" + original.name + "'", parent, {});
    // Set again after activation, so a rename made while the copy woke does not last. The check
    // covers a build that gave no root.
    if (copy) copy->name = original.name + "(Clone)";
    return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    if (!original.IsAlive()) return {};
    const Json tree = SceneSerializer::WriteObject(original);
    // The tree is a snapshot taken before the build, so the new copy cannot end up inside it, even
    // when parent is the original itself.
    Ref<GameObject> copy = Build(tree, "copy of '" + original.name + "'", parent, {true, position, rotation});
    if (copy) copy->name = original.name + "(Clone)";
    return copy;
}

} // namespace Engine
