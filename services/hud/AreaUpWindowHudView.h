#pragma once

#include <string>
#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::Level {
class AreaModel;
}

namespace Game::UI::Hud {

// The area-upgrade window's view: what the area still misses (cash and up to two goods) and the
// two shortcuts, all missing for pearls or one share of each for an advert. Layout conventions:
// each goods button holds its picture at child 0 and its text at child 1; the pearl panel's
// price text is child 1 of its child 0; the advert panel's child 2 holds one slot for the cash
// and one per goods condition (picture at child 0, text at child 1). No animation.
class AreaUpWindowHudView : public BaseHud {
public:
    static constexpr const char* Tick = "<sprite=\"Dui\" index=0>";

    Engine::Ref<Engine::Text> _consumeCashText;
    Engine::Ref<Engine::Image> _consumeCash;
    std::vector<Engine::Ref<Engine::Button>> _consumebtn;
    Engine::Ref<Engine::GameObject> _buyImg;
    Engine::Ref<Engine::GameObject> _advImg;
    Engine::Ref<Engine::Button> _buttonbuy;
    Engine::Ref<Engine::Button> _buttonadv;

    int onceRate = 10;
    int buyPrice = 0;
    std::vector<int> AdvPrice;
    int AdvCash = 0;
    std::vector<Game::Config::InventoryType> Type;

    void RefUI(const Game::Level::AreaModel& area);
    // One advert's share of a goods condition: num / sum rounded to a tenth (ties to even, in
    // single precision), times onceRate, truncated, within 0..num.
    static int AdvertShare(int num, int sum, int onceRate);
    // The text of a slot's or button's child, or null.
    static Engine::Text* TextOf(const Engine::GameObject& holder, int child);
    static Engine::Image* ImageOf(const Engine::GameObject& holder, int child);

    void OnEnable() override;
    void OnDisable() override {}

private:
    Engine::GameObject* AdvSlot(int index) const;
};

} // namespace Game::UI::Hud
