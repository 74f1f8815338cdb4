#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

// Reads and writes object trees as JSON:
//
//   {"name": "Door", "tag": "Need", "layer": 0, "active": true, "id": "door",
//    "transform": {"position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "DoorView", "id": "view", "enabled": true,
//                    "fields": {"speed": 2.5, "target": {"ref": "bell"}, "kind": "Wooden"}}],
//    "children": [ ... ]}
//
// Transform values are local; rotation is Euler degrees [x, y, z] or a quaternion
// [x, y, z, w]. Ids are local to one file. Fields are read after every object and
// component of the file exists, and before any Awake.
class SceneSerializer {
public:
    struct Built {
        std::vector<Ref<GameObject>> roots;
        std::vector<bool> rootActive; // what the file asks; roots stay inactive until Activate
    };

    // Builds the trees (inactive) into the scene. Bad entries are logged and skipped.
    static Built Build(const std::vector<const Json*>& roots, Scene scene, const std::string& source);
    // Activates every root the file wants active: Awake and OnEnable run now.
    static void Activate(const Built& built);

    // The object and everything below it, with ids on every object and component.
    static Json WriteObject(const GameObject& root);
    // {"name": ..., "roots": [...]}; references between roots are kept.
    static Json WriteScene(Scene scene);
};

} // namespace Engine
