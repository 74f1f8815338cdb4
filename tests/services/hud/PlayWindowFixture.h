#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "services/hud/PlayWindows.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {

// A level's game manager on a fresh hub (HubFixture) with windows of play made from their
// shipped templates, as the start scene holds them. Buttons are pressed by their path under
// the window, and only when a finger could press them (shown and interactable).
class PlayWindowFixture : public HubFixture {
protected:
    PlayWindowFixture() {
        Engine::WorldComponents::Register();
        UI::Hud::RegisterPlayWindows();
    }
    ~PlayWindowFixture() override {
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
    }

    // The window's view made from its template and listed among the game view's windows.
    template <class TView> Engine::Ref<TView> AddWindow(const std::string& name) {
        Engine::Ref<Engine::GameObject> window = Engine::Instantiate(Engine::Template("Windows/" + name));
        EXPECT_TRUE(window) << "template Windows/" << name;
        Engine::Ref<TView> view = window ? window->GetComponent<TView>() : nullptr;
        if (view) gameView->Huds.push_back(view);
        return view;
    }

    static Engine::Ref<Engine::GameObject> At(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::Transform> found = window.transform().Find(path);
        return found ? Engine::Ref<Engine::GameObject>(&found->gameObject()) : nullptr;
    }
    static bool CanPress(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        Engine::Ref<Engine::Button> button = object ? object->GetComponent<Engine::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }
    // A click on the named button; false (and nothing happens) when it cannot be pressed.
    static bool Press(const Engine::Component& window, const std::string& path) {
        if (!CanPress(window, path)) return false;
        At(window, path)->GetComponent<Engine::Button>()->onClick.Invoke();
        return true;
    }
    static std::string TextAt(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        Engine::Ref<Engine::Text> label = object ? object->GetComponent<Engine::Text>() : nullptr;
        return label ? label->text : std::string("<no text at " + path + ">");
    }
    static bool Shown(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        return object && object->activeInHierarchy();
    }
    // Runs game time forward in frames of 1/60 s.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

} // namespace Game::Testing
