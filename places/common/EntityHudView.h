#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHudWithModel.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The world-space sign over a place or worker: a lock icon while an area waits
// for a hotel level, a purchase icon with name and price while it can be
// bought, an upgrade icon with level and upgrade price while it can be
// upgraded, and the build-star reward (shown only while a pass card runs). It
// redraws whenever its model changes. Its canvas is its first child; the camera
// hides the canvas before a flight and pops it in on arrival (Duang).
class EntityHudView : public ::Game::UI::Hud::BaseHudWithModel<EntityModel> {
public:
    // The three texts a model gives the sign.
    struct Texts {
        std::string info;
        std::string price;
        std::string award;
        bool operator==(const Texts&) const = default;
    };

    Engine::Ref<Engine::GameObject> lockedIcon;
    Engine::Ref<Engine::GameObject> purchaseIcon;
    Engine::Ref<Engine::GameObject> updateIcon;
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> awardText;
    Engine::Ref<Engine::GameObject> awardObj;

    std::string info;
    std::string price;
    std::string award;
    Engine::Vector3 vbegin{0.15f, 0.15f, 0.15f};
    Engine::Vector3 vsize{0.015f, 0.015f, 0.015f};
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    void Locked();
    void ReadyToPuchase();
    void ReadyToUpdate();
    // Zero canvas scale (hidden until the arrival pop) or its resting scale.
    void SetDuang(bool isHidden);
    // The arrival pop, then the action.
    void Duang(std::function<void()> action);

    void OnEnable() override {}
    void OnDisable() override {}

    // The texts of a model in a hotel (the name, price and reward lines of the
    // sign).
    static Texts ComposeTexts(const EntityModel& model, int hotel);

protected:
    void OnModelChanged(EntityModel* model) override;

private:
    Engine::Transform* Canvas() const;
    void ShowIcons(bool locked, bool purchase, bool update);
    void RestScale();
    // The layout of an area's sign that lists goods (or has none to list).
    void LayoutAreaGoods(const EntityModel& model);
    static bool IsPassCardRunning();
};

} // namespace Game::Level
