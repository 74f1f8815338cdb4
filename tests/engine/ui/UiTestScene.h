#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace Engine::Testing {

// A world with a 1000 x 2000 screen and helpers to build UI trees in it.
class UiTestScene {
public:
    UiTestScene() {
        UiComponents::Register();
        Screen::width = 1000;
        Screen::height = 2000;
    }
    ~UiTestScene() {
        Screen::width = 1080;
        Screen::height = 1920;
    }

    Ref<GameObject> MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        return object;
    }

    // A child element at (x, y) (its bottom-left corner in the parent, anchored bottom-left) of the given
    // size.
    Ref<GameObject> MakeElement(const Ref<GameObject>& parent, const std::string& name, Rect at) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform(), false);
        Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = {at.x, at.y};
        rect->sizeDelta = {at.width, at.height};
        return object;
    }

    World world;
};

} // namespace Engine::Testing
