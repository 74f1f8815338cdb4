#include "services/hud/RoomUpgradeHudMediator.h"

#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/room/BooTween.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

namespace {
constexpr float CameraSpeed = 10.0f;
constexpr float CameraDwell = 0.8f;
} // namespace

Injection::InjectFieldList RoomUpgradeHudMediator::InjectFields() const {
    return Injection::Inject<&RoomUpgradeHudMediator::_gameManager, &RoomUpgradeHudMediator::_gameView,
                             &RoomUpgradeHudMediator::_hudManager>();
}

int RoomUpgradeHudMediator::VisualIndexOf(int level, int slot) {
    switch (level) {
    case 1:
        return slot + 1;
    case 2:
        return slot + 4;
    default:
        return slot;
    }
}

const Config::l_RoomLvlConfig* RoomUpgradeHudMediator::LevelRow() const {
    const Level::RoomModel& model = *_room->Model;
    if (model.Lvl < 0 || model.Lvl >= static_cast<int>(model.Lvls.size())) return nullptr;
    return model.Lvls[static_cast<size_t>(model.Lvl)];
}

void RoomUpgradeHudMediator::Show() {
    *_open = true;
    if (_room == nullptr || !_room->Model || !_room->View || _gameManager == nullptr ||
        !_gameManager->Model) {
        // Nothing to upgrade: the window closes at once rather than hold the game.
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
        return;
    }
    _gameManager->IsPanelHoldProgress = true;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UiPanelState, true);
    SetJoystick(_gameView, false);
    // The level paid for survives a kill while the player still chooses.
    _gameManager->Model->SavePlaceLvl(_room->Model->ID, _room->Model->Lvl);
    InsantiateSlots();
    if (RoomUpgradeHudView* view = View()) view->SetLvl(_room->Model->Lvl);
    FocusCamera();
    HideRoofInHotelTwo();
    if (_slots.empty()) {
        // No decorations to offer (no icons or no level row): the room keeps its variant, as if
        // the player had chosen it, so the window never stays open with the joystick off.
        const Config::l_RoomLvlConfig* row = LevelRow();
        OnSlotClick(_room->Model->VisualIndex, row != nullptr ? row->PurchaseReward : 0);
    }
}

void RoomUpgradeHudMediator::InsantiateSlots() {
    RoomUpgradeHudView* view = View();
    const Level::ConstructionInsideView* inside = _room->View->InsideWalls.Get();
    const Config::l_RoomLvlConfig* row = LevelRow();
    if (view == nullptr) return;
    const bool offered = inside != nullptr && !inside->Icons.empty() && row != nullptr;
    const Level::RoomModel& model = *_room->Model;
    int stars = row != nullptr ? row->PurchaseReward : 0;
    for (size_t i = 0; i < view->_roomSlotViews.size(); ++i) {
        const Engine::Ref<RoomSlotView>& slot = view->_roomSlotViews[i];
        if (!slot) continue;
        const int visualIndex = VisualIndexOf(model.Lvl, static_cast<int>(i));
        if (IsAdvertVariant(visualIndex) && row != nullptr) stars = row->AdsReward;
        // A slot whose variant has no icon is not offered (and not shown with an old one).
        const bool shown = offered && visualIndex < static_cast<int>(inside->Icons.size());
        slot->gameObject().SetActive(shown);
        if (!shown) continue;
        slot->Initialize(inside->Icons[static_cast<size_t>(visualIndex)], visualIndex, stars, row->Consume,
                         model.EntranceFee);
        _slots.push_back(slot);
        SubscribeSlot(*slot, true);
    }
}

void RoomUpgradeHudMediator::SubscribeSlot(RoomSlotView& slot, bool on) {
    if (on) {
        slot.ON_SLOT_CLICK += {this, &RoomUpgradeHudMediator::OnSlotClick};
        slot.ON_SLOT_PREVIEW += {this, &RoomUpgradeHudMediator::OnSlotPreviewClick};
    } else {
        slot.ON_SLOT_CLICK -= {this, &RoomUpgradeHudMediator::OnSlotClick};
        slot.ON_SLOT_PREVIEW -= {this, &RoomUpgradeHudMediator::OnSlotPreviewClick};
    }
}

void RoomUpgradeHudMediator::OnSlotPreviewClick(int visualIndex) {
    if (_chosen) return;
    Level::RoomModel& model = *_room->Model;
    model.VisualIndex = visualIndex;
    _gameManager->Model->SavePlaceVisualIndex(model.ID, visualIndex);
    _room->SetUpBuid();
    PlayPop();
}

void RoomUpgradeHudMediator::OnSlotClick(int visualIndex, int stars) {
    // One choice per window, even when an advert answers after another slot was chosen.
    if (_chosen) return;
    _chosen = true;
    for (const Engine::Ref<RoomSlotView>& slot : _slots)
        if (slot) slot->RefBtnState(false);
    Level::RoomModel& model = *_room->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    _room->View->IsRoomUpdate = false;

    rewordPass = stars;
    if (IsAdvertVariant(visualIndex)) {
        const Config::l_RoomLvlConfig* row = LevelRow();
        const int purchaseReward = row != nullptr ? row->PurchaseReward : stars;
        saved.SaveExtraStar(stars - purchaseReward);
        rewordPass = purchaseReward;
    }
    _gameManager->SaveUpGrades();
    saved.SavePlaceLvl(model.ID, model.Lvl);
    model.VisualIndex = visualIndex;
    saved.SavePlaceVisualIndex(model.ID, visualIndex);
    _room->SetUpBuid();

    if (RoomUpgradeHudView* view = View()) {
        view->TweenOffClick([this, open = _open] {
            if (*open && _hudManager != nullptr) _hudManager->HideAdditional(*this);
        });
    } else if (_hudManager != nullptr) {
        _hudManager->HideAdditional(*this);
    }
    FinishPads();
    if (auto sound = SoundLoaderManager::Instance()) {
        sound->AddFxSound(std::string(ConstConfig::Audio_room_up), false);
        sound->AddHapticVoulme(std::string(ConstConfig::Audio_room_up), false);
    }
    const int number = _room->Config != nullptr ? _room->Config->Number : model.Number;
    const ChoiceEnd end{_gameView, _room->View, number, stars, rewordPass};
    // The stars and the camera follow the pop. They wait on a timer of their own rather than on
    // the pop's end, which never comes when the room's meshes are switched off meanwhile: the
    // joystick must come back whatever happens to the room.
    if (PlayPop())
        Engine::Tweens::DelayedCall(Level::BooTween::Duration, [end] { OnCloseButtoClick(end); });
    else
        OnCloseButtoClick(end);
}

void RoomUpgradeHudMediator::FinishPads() const {
    for (Level::ItemRoomController* item : _room->Items()) {
        if (item == nullptr) continue;
        item->Model().Duration = 0.0f;
        item->Model().SetChanged();
        item->FireItemFinished();
        _gameManager->RemoveItem(item);
    }
}

bool RoomUpgradeHudMediator::PlayPop() const {
    Engine::GameObject* meshes = _room->View->MeshesHolder.Get();
    Level::BooTween* pop = meshes != nullptr ? meshes->GetComponent<Level::BooTween>().Get() : nullptr;
    if (pop != nullptr) pop->PlayTween(nullptr);
    return pop != nullptr;
}

void RoomUpgradeHudMediator::OnCloseButtoClick(const ChoiceEnd& end) {
    // With the level gone meanwhile, the next level's start gives the joystick back.
    GameManager* gameManager = LoadResourceController::GetInstance().mGameManager;
    if (gameManager == nullptr || !end.roomView) return;
    SetJoystick(end.gameView, true);
    gameManager->FireAddGameProgress(end.roomView->transform().position(), end.stars, end.pass);
    ::CameraController* camera = end.gameView != nullptr ? end.gameView->CameraController.Get() : nullptr;
    const Level::PlayerView* player =
        gameManager->Player != nullptr ? gameManager->Player->GetPlayerView() : nullptr;
    if (camera != nullptr && player != nullptr) {
        camera->SetTarget(Engine::Ref<Engine::Transform>(&player->transform()), nullptr, true);
        camera->ZoomIn(true, CameraSpeed, CameraDwell);
        camera->SetbDequeue(true);
    }
    if (end.roomNumber == GuideRoomNumber)
        LoadResourceController::GetInstance().OpenGuidStep(GuideStepAfterUpgrade);
}

void RoomUpgradeHudMediator::FocusCamera() const {
    ::CameraController* camera = _gameView != nullptr ? _gameView->CameraController.Get() : nullptr;
    if (camera == nullptr) return;
    camera->SetTargetNOQueue(Engine::Ref<Engine::Transform>(&_room->View->transform()));
    camera->ZoomIn(false, CameraSpeed, CameraDwell);
}

void RoomUpgradeHudMediator::HideRoofInHotelTwo() const {
    Level::RoomView& view = *_room->View;
    if (_gameManager->Model->Hotel() == 2 && !view.PlayerInRoom && view.IsRoomUpdate)
        _gameManager->UpdateRoomTopActive(&view, false);
}

void RoomUpgradeHudMediator::SetJoystick(Game::UI::GameView* gameView, bool enabled) {
    if (gameView != nullptr && gameView->Joystick) gameView->Joystick->SetEnabled(enabled);
}

void RoomUpgradeHudMediator::Hide() {
    *_open = false;
    if (_gameManager != nullptr) _gameManager->IsPanelHoldProgress = false;
    for (const Engine::Ref<RoomSlotView>& slot : _slots)
        if (slot) SubscribeSlot(*slot, false);
    _slots.clear();
}

} // namespace Game::UI::Hud
