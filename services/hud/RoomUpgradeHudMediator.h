#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/RoomUpgradeHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class l_RoomLvlConfig;
}
namespace Game::Level {
class RoomController;
class RoomView;
} // namespace Game::Level
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The room-upgrade window, opened by a room whose upgrade is paid (its level already raised),
// with that room. It offers the decorations of the new level, one slot each: tapping an icon
// previews the variant in the room (saved at once), a slot's button chooses it. The choice is
// saved with the level, the room pops, the level's stars fly to the bar and the window closes;
// there is no other way out. The purchase pads hold back and the joystick is off meanwhile.
class RoomUpgradeHudMediator : public Game::Core::UI::Mediator<RoomUpgradeHudView> {
public:
    static constexpr int GuideRoomNumber = 2; // choosing in this room opens the guide step below
    static constexpr int GuideStepAfterUpgrade = 7;

    explicit RoomUpgradeHudMediator(Game::Level::RoomController* room) : _room(room) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    // The decoration variant slot `slot` offers at a room level: the first upgrade offers
    // variants 1-3, the second 4-6, any other level 0-2 (variant 0 is the room as bought).
    static int VisualIndexOf(int level, int slot);
    static bool IsAdvertVariant(int visualIndex) { return visualIndex == 3 || visualIndex == 6; }

    void InsantiateSlots();
    void OnSlotPreviewClick(int visualIndex);
    void OnSlotClick(int visualIndex, int stars);

    Game::Level::RoomController* Room() const { return _room; }
    const std::vector<Engine::Ref<RoomSlotView>>& Slots() const { return _slots; }
    int rewordPass = 0; // stars that count for the pass card

private:
    // What the end of a choice needs: it runs after the room's pop, when this window may be
    // gone (the level's game manager is the hub's at that moment).
    struct ChoiceEnd {
        Game::UI::GameView* gameView = nullptr;
        Engine::Ref<Game::Level::RoomView> roomView;
        int roomNumber = 0;
        int stars = 0;
        int pass = 0;
    };
    static void OnCloseButtoClick(const ChoiceEnd& end);
    static void SetJoystick(Game::UI::GameView* gameView, bool enabled);

    const Game::Config::l_RoomLvlConfig* LevelRow() const;
    void SubscribeSlot(RoomSlotView& slot, bool on);
    void FinishPads() const;
    // Pops the room when its meshes carry the pop; false when they do not.
    bool PlayPop() const;
    void FocusCamera() const;
    void HideRoofInHotelTwo() const;

    Game::GameManager* _gameManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Level::RoomController* _room = nullptr;
    std::vector<Engine::Ref<RoomSlotView>> _slots;
    bool _chosen = false;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by the closing animation's end
};

} // namespace Game::UI::Hud
