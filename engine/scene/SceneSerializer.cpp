/*
 * Turns JSON object trees into game objects and back. Building takes two passes: Builder creates
 * the objects and components of all roots, noting ids and setting field data aside, then
 * ReadFields fills the fields in once every id is known. Activation is a separate call, so Awake
 * runs on objects whose fields are already read. Writing also takes two passes: AssignIds names
 * the objects and components, then Write emits the tree and hands the same id map to the field
 * writers.
 */
#include "engine/scene/SceneSerializer.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {
namespace {

// A component whose fields wait for the second pass. The fields pointer refers into the caller's
// JSON, so that tree must outlive ReadFields; it is null when the entry has no "fields".
struct PendingFields {
    Ref<Component> component;
    const ComponentType* type;
    const Json* fields;
};

// One Builder serves all roots of one build, because the id table is shared: an object under the
// first root can be referred to from the second.
class Builder {
public:
    Builder(Scene scene, std::string source)
        : world_(World::Require()), scene_(scene), source_(std::move(source)) {}

    // Creates one object and, by recursion, its children. Only roots pass keepInactive; a child
    // takes its own "active" flag at once, since the inactive root above it still holds back its
    // Awake. Returns an empty Ref when the entry is not a JSON object, and the siblings are still
    // built.
    Ref<GameObject> BuildObject(const Json& j, Transform* parent, bool keepInactive) {
        if (!j.is_object()) {
            Log::Error("scene data " + source_ + ": an object must be a JSON object");
            return {};
        }
        const bool active = Flag(j, "active", true);
        Ref<GameObject> object =
            world_.CreateGameObject(Text(j, "name", "GameObject"), scene_, keepInactive ? false : active);
        // Parented before ReadTransform runs, so the values from the file are set as local to this
        // parent.
        if (parent != nullptr) object->transform().SetParent(parent, false);
        object->tag = Text(j, "tag", "Untagged");
        if (j.contains("layer") && j["layer"].is_number_integer()) object->layer = j["layer"].get<int>();
        Remember(j, object.Get());
        ReadTransform(j, object->transform());
        if (const Json* components = Member(j, "components");
            components != nullptr && components->is_array()) {
            for (const Json& entry : *components)
                AddComponent(entry, *object);
        }
        if (const Json* children = Member(j, "children"); children != nullptr && children->is_array()) {
            for (const Json& child : *children)
                BuildObject(child, &object->transform(), false);
        }
        return object;
    }

    // Second pass, to be run once after the last BuildObject. A bad field is reported and skipped,
    // and the component's other fields are still read.
    void ReadFields() {
        for (const PendingFields& pending : pending_) {
            Component* component = pending.component.Get();
            if (component == nullptr || pending.fields == nullptr || !pending.fields->is_object()) continue;
            for (const auto& [key, value] : pending.fields->items()) {
                // Names the place for error messages: field speed of a DoorView on Door gives
                // "DoorView.speed on 'Door' (source)".
                FieldReadContext context{&ids_, pending.type->name + "." + key + " on '" + component->name() +
                                                    "' (" + source_ + ")"};
                const ComponentField* field = pending.type->FindField(key);
                if (field == nullptr) {
                    ReportFieldError(context, "no such serialised field");
                    continue;
                }
                // A codec may throw on a value of the wrong JSON type; catching per field keeps
                // one bad value from ending the whole build.
                try {
                    field->read(*component, value, context);
                } catch (const std::exception& error) {
                    ReportFieldError(context, error.what());
                }
            }
        }
    }

    // A value that is not a boolean counts as absent: "active": 0 gives the fallback, not false.
    // Public because Build reads the root's flag with it too.
    static bool Flag(const Json& j, const char* key, bool fallback) {
        const Json* value = Member(j, key);
        return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
    }

private:
    static const Json* Member(const Json& j, const char* key) {
        const auto found = j.find(key);
        return found != j.end() ? &*found : nullptr;
    }
    static std::string Text(const Json& j, const char* key, const char* fallback) {
        const Json* value = Member(j, key);
        return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
    }

    // Objects and components share one id table. On a duplicate the first holder keeps the id, and
    // the later one is still built but cannot be referred to by it.
    void Remember(const Json& j, SceneObject* object) {
        const Json* id = Member(j, "id");
        if (id == nullptr) return;
        // Ids that are not strings are keyed by their JSON text, so 7 and "7" are the same id.
        const std::string key = id->is_string() ? id->get<std::string>() : id->dump();
        if (!ids_.emplace(key, object).second) Log::Error("scene data " + source_ + ": duplicate id " + key);
    }

    // Sets only the parts the file gives; an absent position, rotation or scale leaves the
    // transform's current value alone.
    void ReadTransform(const Json& j, Transform& transform) {
        const Json* values = Member(j, "transform");
        if (values == nullptr || !values->is_object()) return;
        FieldReadContext context{&ids_, "transform of '" + transform.name() + "' (" + source_ + ")"};
        if (const Json* position = Member(*values, "position")) {
            Vector3 v;
            FieldCodec<Vector3>::Read(*position, v, context);
            transform.SetLocalPosition(v);
        }
        if (const Json* rotation = Member(*values, "rotation")) {
            Quaternion q;
            FieldCodec<Quaternion>::Read(*rotation, q, context);
            transform.SetLocalRotation(q);
        }
        if (const Json* scale = Member(*values, "scale")) {
            // Starts from one rather than the default vector, so a component the codec leaves
            // unset does not flatten the object.
            Vector3 v = Vector3::one();
            FieldCodec<Vector3>::Read(*scale, v, context);
            transform.SetLocalScale(v);
        }
    }

    // Creates the component and queues its fields. An entry of unknown type is logged and dropped,
    // and the object keeps its other components.
    void AddComponent(const Json& entry, GameObject& object) {
        const std::string typeName = entry.is_object() ? Text(entry, "type", "") : "";
        if (typeName == "Transform") return; // every object has one; its values are "transform"
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (type == nullptr) {
            Log::Error("scene data " + source_ + ": unknown component type \"" + typeName + "\" on '" +
                       object.name + "'");
            return;
        }
        Component& added = object.AddComponent(type->create(), *type->frameCalls);
        // Switched off while the root is still inactive, so the flag is in place before Activate
        // runs OnEnable.
        if (auto* behaviour = dynamic_cast<Behaviour*>(&added);
            behaviour != nullptr && !Flag(entry, "enabled", true)) {
            behaviour->SetEnabled(false);
        }
        Remember(entry, &added);
        pending_.push_back({Ref<Component>(&added), type, Member(entry, "fields")});
    }

    World& world_;
    Scene scene_;
    std::string source_;
    // Plain pointers, used only during the build; this table does not keep the objects alive.
    std::unordered_map<std::string, SceneObject*> ids_;
    std::vector<PendingFields> pending_;
};

// Numbers an object, its components, then its children, depth first. The number is the map's size,
// so it is unique across both prefixes and across roots sharing the map: an object with two listed
// components and one child gives o0, c1, c2, o3.
void AssignIds(const GameObject& object, std::unordered_map<const SceneObject*, std::string>& ids) {
    ids.emplace(&object, "o" + std::to_string(ids.size()));
    for (int i = 1; i < object.componentCount(); ++i) {
        ids.emplace(&object.GetComponentAt(i), "c" + std::to_string(ids.size()));
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        AssignIds(transform.GetChild(i).gameObject(), ids);
}

// Needs AssignIds to have covered the whole tree first, as at() throws for an object without an
// id. Component indices start at 1, as they do there; the transform goes under its own key.
Json Write(const GameObject& object, const FieldWriteContext& context) {
    Json j = Json::object();
    j["name"] = object.name;
    j["tag"] = object.tag;
    j["layer"] = object.layer;
    j["active"] = object.activeSelf();
    j["id"] = context.ids->at(&object);
    const Transform& transform = object.transform();
    j["transform"] = {{"position", FieldCodec<Vector3>::Write(transform.localPosition(), context)},
                      {"rotation", FieldCodec<Quaternion>::Write(transform.localRotation(), context)},
                      {"scale", FieldCodec<Vector3>::Write(transform.localScale(), context)}};
    Json components = Json::array();
    for (int i = 1; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        const ComponentType* type = ComponentRegistry::FindFor(component);
        if (type == nullptr) {
            Log::Warning("'" + object.name + "' has a component of an unregistered type: it is not written");
            continue;
        }
        Json entry = {{"type", type->name}, {"id", context.ids->at(&component)}};
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
            entry["enabled"] = behaviour->enabled();
        Json fields = Json::object();
        for (const ComponentField& field : type->fields)
            fields[field.name] = field.write(component, context);
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    j["components"] = std::move(components);
    Json children = Json::array();
    for (int i = 0; i < transform.childCount(); ++i)
        children.push_back(Write(transform.GetChild(i).gameObject(), context));
    j["children"] = std::move(children);
    return j;
}

} // namespace

// Fills roots and rootActive in step, adding to both or to neither, so an index means the same
// root in each. Null and malformed roots leave no gap.
SceneSerializer::Built SceneSerializer::Build(const std::vector<const Json*>& roots, Scene scene,
                                              const std::string& source) {
    Builder builder(scene, source);
    Built built;
    for (const Json* root : roots) {
        if (root == nullptr) continue;
        Ref<GameObject> object = builder.BuildObject(*root, nullptr, true);
        if (!object) continue;
        built.roots.push_back(object);
        // The root was created inactive whatever the file says, so the wanted state is kept here
        // for Activate.
        built.rootActive.push_back(Builder::Flag(*root, "active", true));
    }
    // Waits for the last root, so that a field in the first may refer to an object in the last.
    builder.ReadFields();
    return built;
}

void SceneSerializer::Activate(const Built& built) {
    for (std::size_t i = 0; i < built.roots.size(); ++i) {
        // Looked up afresh on each turn: the Awake of an earlier root can destroy a later one,
        // which is then skipped.
        if (GameObject* root = built.roots[i].Get(); root != nullptr && built.rootActive[i])
            root->SetActive(true);
    }
}

Json SceneSerializer::WriteObject(const GameObject& root) {
    std::unordered_map<const SceneObject*, std::string> ids;
    AssignIds(root, ids);
    return Write(root, FieldWriteContext{&ids});
}

Json SceneSerializer::WriteScene(Scene scene) {
    std::unordered_map<const SceneObject*, std::string> ids;
    const std::vector<Ref<GameObject>> roots = scene.GetRootGameObjects();
    // All roots get ids before any is written; otherwise a field in the first root pointing into
    // the second would find no id.
    for (const Ref<GameObject>& root : roots)
        AssignIds(*root, ids);
    const FieldWriteContext context{&ids};
    Json list = Json::array();
    for (const Ref<GameObject>& root : roots)
        list.push_back(Write(*root, context));
    return Json{{"name", scene.name()}, {"roots", std::move(list)}};
}

} // namespace Engine
