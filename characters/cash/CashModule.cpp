/*
 * Moves cash between places, collectors and the purse, and updates the stored amounts as packs are
 * taken. Initialize registers the piles and hooks the events; after that a pile's event starts a
 * pack's flight, and the timer drives OnTick, which sends packs near the player or the pet to them
 * and credits them through UpdateCash. A removed pack gives its view back to the pool and its
 * controller waits for reuse. The map _coins owns the controllers in use, while pile slots and
 * _lastTempCashController hold plain pointers, so a controller may be forgotten only when no slot
 * or flight needs it.
 */
#include "characters/cash/CashModule.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/vip/VipController.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/Context.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/bar/BarController.h"
#include "places/bar/BarView.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfireView.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/ReceptionView.h"
#include "places/common/RoomView.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level {

using Engine::Vector3;

namespace {

const char* const kCollectSound = "cash_getone";
const char* const kPaySound = "cash_hua";
constexpr float kRaise = 1.0f;          // packs are measured against the collector's chest
constexpr float kRoomPackScale = 1.1f;  // a room's packs lie a little larger, tumbled
constexpr int kRoomPackTumbleMax = 180; // whole degrees 0..179
constexpr float kRotatedPileYaw = 90.0f;
constexpr float kVipScatter = 0.7f;

// The haptic pulse goes out on each call that finds a sound manager; the flag governs only the
// audible part.
void PlaySoundWithPulse(const char* name, bool sound) {
    if (!SoundLoaderManager::ExistInstance()) return;
    auto manager = SoundLoaderManager::I();
    if (sound) manager->AddFxSound(name, false);
    manager->AddHapticVoulme(name, false);
}

} // namespace

CashModule::CashModule(Engine::Ref<CashModuleView> view) : Module<CashModuleView>(std::move(view)) {}

CashModule::~CashModule() = default;

Injection::InjectFieldList CashModule::InjectFields() const {
    return Injection::Inject<&CashModule::_gameManager, &CashModule::_context, &CashModule::_timer,
                             &CashModule::_config>();
}

// The injected game manager and timer must be set by now, since both are used here without a
// check.
void CashModule::Initialize() {
    RegisterPlacePiles();
    _gameManager->FLY_TO_REMOVE_CASH += {this, &CashModule::CashFlyToRemove};
    _timer->TICK() += {this, &CashModule::OnTick};
}

// The model may still be null here; AddCashPile turns such a place away.
template <class Place> void CashModule::AddPlacePile(const Place* place) {
    if (!place || !place->View) return;
    AddCashPile(place->View->CashPileView(), place->ItemCashPile(), place->Model.get());
}

// The hotel's own piles in the order the collection check visits them: the reception, the hotel's
// drinks place (the parking in hotel 1, the bar elsewhere), the canteen tables, the hotel's
// special place (horse park in hotel 2, bonfire in hotel 3), the rooms, the toilets, the VIP.
// A place whose controller does not carry a pile yet is passed over.
void CashModule::RegisterPlacePiles() {
    GameManager& level = *_gameManager;
    AddPlacePile(level.Reception);
    AddPlacePile(level.Parking);
    AddPlacePile(level.Bar);
    if (level.Model->Hotel() != 1) {
        // The tables exist once the hall is bought (a hall saved bought in an area not bought
        // yet builds them when that area is bought).
        if (level.Canteen && level.Canteen->Model && level.Canteen->Model->IsPurchased &&
            !level.CanteenRepasts.empty())
            SetCanteenCashPile();
        else
            level.CANTEEN_PURCHASED += {this, &CashModule::PlayerBuyCanteen};
    }
    AddPlacePile(level.HorsePark);
    AddPlacePile(level.Bonfire);
    for (const RoomController* room : level.Rooms)
        AddPlacePile(room);
    for (const ToiletController* toilet : level.Toilets)
        AddPlacePile(toilet);
    // The VIP's view exposes its pile as a field, not a method, so AddPlacePile does not fit it.
    if (const VipController* vip = level.Vip; vip && vip->View)
        AddCashPile(vip->View->CashPileView, vip->ItemCashPile(), vip->Model.get());
}

void CashModule::SetCanteenCashPile() {
    for (const CanteenRepastController* table : _gameManager->CanteenRepasts)
        if (table && table->View) AddCashPile(table->View->CashPileView(), table->ItemCashPile, table->Model.get());
}

void CashModule::PlayerBuyCanteen() {
    // Unsubscribing first makes this a one-time step. A second run would list every table's pile
    // twice in _itemsMap and subscribe to it again.
    _gameManager->CANTEEN_PURCHASED -= {this, &CashModule::PlayerBuyCanteen};
    SetCanteenCashPile();
}

void CashModule::AddCashPile(Engine::Ref<CashPileView> pile, ItemController* item, EntityModel* model) {
    CashPileView* view = pile.Get();
    // Pile, pad and model are all needed later: the check measures from the pad, and collecting
    // takes the cash from the model. If one is missing, nothing is registered.
    if (!view || !item || !model) return;
    view->CASH_FLY_TO_PILE += {this, &CashModule::CashFlyToPile};
    _cashPilesMap[view] = std::make_unique<CashPileController>(pile, model);
    _itemsMap.emplace_back(item, pile);
    _gameManager->AddItem(item, true);
}

// Piles are found by address. An unregistered one gives null, which ModelOf passes on and the
// collecting methods treat as nothing to collect.
const CashPileController* CashModule::PileController(const CashPileView& pile) const {
    const auto found = _cashPilesMap.find(&pile);
    return found == _cashPilesMap.end() ? nullptr : found->second.get();
}

EntityModel* CashModule::ModelOf(const CashPileView& pile) const {
    const CashPileController* controller = PileController(pile);
    return controller ? controller->Model : nullptr;
}

// An empty result means there is no player to measure against, which a zero vector could not tell
// apart from a player at the origin.
std::optional<Vector3> CashModule::PlayerPosition() const {
    const PlayerController* player = _gameManager->Player;
    if (!player || !player->View) return std::nullopt;
    return player->View->Position();
}

std::optional<Vector3> CashModule::PetPosition() const {
    const PetController* pet = _gameManager->Pet;
    if (!pet || !pet->View) return std::nullopt;
    return pet->View->Position();
}

// The character's bonus counts here, for single packs, but not in OnTick's rough distance check
// against the pad.
float CashModule::PickUpRadius() const {
    const float bonus = _gameManager->Model->PersonPowerAndPifuStorage().addition_CollectRadius;
    return _config->GetPlayerCashPileRadius(bonus);
}

void CashModule::OnTick() {
    const float now = _timer->Time();
    if (now < _checkPlayerOnItemTime) return;
    // The next check is timed from this tick, not from the moment it was due: a check due at 1.0
    // that runs at 1.03 sets the next for 1.13.
    _checkPlayerOnItemTime = now + _checkPlayerOnItemRate;
    const std::optional<Vector3> player = PlayerPosition();
    const std::optional<Vector3> pet = PetPosition();
    // A copy: a collection may register nothing, but a listener of the purse might.
    const auto items = _itemsMap;
    // Every pile collected by this check reaches the disk in one commit, not one per pile.
    Engine::PrefsCommitScope commit;
    OnePurseSave purse(*this);
    for (const auto& [item, pileRef] : items) {
        CashPileView* pile = pileRef.Get();
        if (!pile) continue;
        // Loose coins are measured from their own positions, so this runs before the pad is
        // needed. A VIP pile has nothing more to check afterwards.
        PlayerOnVip(*pile);
        if (pile->IsVip()) continue;
        const Engine::Transform* pad = item->Transform().Get();
        if (!pad) continue;
        const Vector3 at = pad->position();
        // A rough test that spares distant piles the walk over their slots. With a configured
        // radius of 2, a room's pad answers within 4 and another pad within 3. The pet's radius is
        // used without a factor.
        const float reach = pile->IsRoom() ? RoomReach : OtherReach;
        const bool playerNear =
            player && Vector3::Distance(at, *player) < _config->PlayerCashPileRadius * reach;
        const bool petNear = pet && Vector3::Distance(at, *pet) < _config->PetCashRadius;
        if (playerNear || petNear) PlayerOnItem(*pile);
    }
}

void CashModule::PlayerOnItem(CashPileView& pile) {
    ReplacementAlgorithm* algorithm = pile.Algorithm();
    const EntityModel* model = ModelOf(pile);
    // A place with less than one unit of cash gives nothing, even if packs still lie in its slots.
    if (!algorithm || algorithm->GetElements().empty() || !model || model->Cash < 1) return;
    const float radius = PickUpRadius();
    const std::optional<Vector3> player = PlayerPosition();
    const std::optional<Vector3> pet = PetPosition();
    const Vector3 raise{0.0f, kRaise, 0.0f};
    int total = 0;
    for (ReplaceableElement& slot : algorithm->GetElements()) {
        if (slot.IsEmpty) continue;
        bool toPet = false;
        // The pet is asked first, so a pack within reach of both goes to the pet. The player's
        // distance counts only when the pet is absent or too far.
        if (pet && Vector3::Distance(slot.Position, *pet + raise) < _config->PetCashRadius)
            toPet = true;
        else if (!player || Vector3::Distance(slot.Position, *player + raise) >= radius)
            continue;
        // The slot is emptied in place and stays in the list, so the loop can go on over the same
        // elements.
        slot.IsEmpty = true;
        if (CashController* cash = slot.Cash) cash->FlyToPlayer(toPet);
        slot.Cash = nullptr;
        // The first pack taken carries every pack that found no slot.
        total += (algorithm->ExtraCash() + 1) * pile.DollarsPerPack();
        // Clearing the extras here makes them count once. With 4 extras, 5 dollars a pack and
        // three packs in reach, the total is 25 + 5 + 5 = 35.
        algorithm->SetExtraCash(0);
    }
    // One call for the whole pile, so its cash is saved once however many packs were taken; a
    // total of zero returns at once.
    UpdateCash(pile, total);
}

void CashModule::PlayerOnVip(CashPileView& pile) {
    ReplacementAlgorithm* algorithm = pile.Algorithm();
    const EntityModel* model = ModelOf(pile);
    if (!algorithm || algorithm->GetVipElements().empty() || !model || model->Cash < 1) return;
    const float radius = PickUpRadius();
    const std::optional<Vector3> player = PlayerPosition();
    const std::optional<Vector3> pet = PetPosition();
    for (ReplaceableElement& coin : algorithm->GetVipElements()) {
        if (coin.IsEmpty) continue;
        bool toPet = false;
        // Loose coins are compared with the collector's own position, without the raise used for
        // packs in slots.
        if (pet && Vector3::Distance(coin.Position, *pet) < _config->PetCashRadius)
            toPet = true;
        else if (!player || Vector3::Distance(coin.Position, *player) >= radius)
            continue;
        // The pointer is read out before the removal, because it is stored in the element that
        // goes away. The removal also changes the list being walked, so the method must leave the
        // loop afterwards.
        CashController* cash = coin.Cash;
        algorithm->RemoveElement(&coin); // `coin` is gone from here on
        if (cash) cash->FlyToPlayer(toPet);
        UpdateCash(pile, pile.DollarsPerPack());
        return; // one loose coin per check
    }
}

// Takes the amount from the place and gives it to the purse. If 12 lie there, a pack is worth 5
// and 10 are asked for, the remaining 2 are less than a pack, so 12 are credited and the place is
// left with 0.
void CashModule::UpdateCash(CashPileView& pile, int amount) {
    EntityModel* model = ModelOf(pile);
    if (amount == 0 || !model) return;
    // Never more than lies at the place: packs still shown after the desk's cap lowered its
    // cash are worth only what is left.
    amount = std::min(amount, model->Cash);
    if (amount <= 0) return;
    // While the collect sound is still playing, neither it nor its pulse is started again.
    if (!SoundLoaderManager::ExistInstance() || !SoundLoaderManager::I()->AudioIsPlaying(kCollectSound))
        PlaySoundWithPulse(kCollectSound, true);
    model->Cash -= amount;
    if (model->Cash >= 1 && model->Cash < pile.DollarsPerPack()) {
        amount += model->Cash; // less than a pack left: swept in with the rest
        model->Cash = 0;
    }
    Domain::GameModel& game = *_gameManager->Model;
    {
        // The place's cash and the purse reach the disk together or not at all.
        Engine::PrefsCommitScope commit;
        model->SetChanged();
        game.SavePlaceCash(model->ID, model->Cash);
        game.SetCash(game.Cash() + amount);
        // During a collection check this only marks the purse for saving; for a pack handed over
        // at the reception outside a check it writes at once.
        SavePurse();
    }
    // Announced only after the place's cash and the purse both hold their new amounts.
    game.SetChanged();
    if (pile.IsReception() && _gameManager->Reception) _gameManager->Reception->SetMaxCashText();
}

void CashModule::SavePurse() {
    if (_purseSaveDeferred)
        _purseSavePending = true;
    else
        _gameManager->Model->Save();
}

// Before the check's commit scope closes (it is made first), so the purse joins that commit.
CashModule::OnePurseSave::~OnePurseSave() {
    // Deferral ends even when no pile was collected, so later calls to SavePurse write directly
    // again.
    _module._purseSaveDeferred = false;
    // The exchange reads the mark and clears it in one step; a check that collected nothing writes
    // no purse.
    if (!std::exchange(_module._purseSavePending, false)) return;
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    // Standard exceptions are logged instead.
    try {
        _module._gameManager->Model->Save();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

// A new pack takes one of three ways: a VIP's coin is scattered near the end point, a pack made
// while the player stands by the reception's pile goes straight to the player, and any other flies
// onto the pile.
void CashModule::CashFlyToPile(CashPileView* pile, Vector3 endPosition) {
    if (!pile) return;
    const Vector3 pilePosition = pile->transform().position();
    if (pile->IsVip()) {
        const float r = Engine::Random::Range(-kVipScatter, kVipScatter);
        // One random value serves both axes, so coins scatter along a diagonal: 0.5 moves the spot
        // by (0.5, 0, 0.5). The same spot goes to the algorithm and to the flight, so PlayerOnVip
        // measures where the coin lands.
        const Vector3 spot = endPosition + Vector3{r, 0.0f, r};
        CashController* cash = Cash(pilePosition, pile);
        Subscribe(*cash);
        pile->Algorithm()->AddElement(spot, cash);
        cash->FlyToPile(spot, true, false);
        return;
    }
    const Vector3 start = pilePosition + Vector3{0.0f, _heightAbovePile, 0.0f} + pile->FlyOffSetPos;
    CashController* cash = _lastTempCashController;
    if (cash) {
        // The kept controller gave its view back on removal, so it needs a new one. Clearing the
        // pointer below keeps the next pack from taking the same controller.
        cash->Reset(GetCashView(pile, start), start);
        _lastTempCashController = nullptr;
    } else {
        cash = Cash(start, pile);
    }
    Subscribe(*cash);
    const std::optional<Vector3> player = PlayerPosition();
    // This pack never enters a slot, so it must be credited here; no later check would find it.
    // UpdateCash still limits the credit to the reception's cash.
    if (pile->IsReception() && player &&
        Vector3::Distance(*player, pilePosition) < ReceptionHandOverDistance) {
        const ReceptionController* reception = _gameManager->Reception;
        if (reception && reception->View && cash->Transform())
            cash->Transform()->SetPosition(reception->View->transform().position());
        cash->FlyToPlayer(false);
        UpdateCash(*pile, pile->DollarsPerPack());
        return;
    }
    ReplacementAlgorithm& algorithm = *pile->Algorithm();
    const bool overflow = algorithm.IsMax();
    // An overflowing pack is given no slot, so no slot is left pointing at it once it is removed.
    if (!overflow) algorithm.ReplaceElement(endPosition, cash);
    cash->FlyToPile(endPosition, false, overflow); // an overflow pack vanishes on landing
}

void CashModule::CashFlyToRemove(Vector3 endPosition) {
    // Without a player the coin starts above the world's origin.
    const Vector3 start =
        PlayerPosition().value_or(Vector3::zero()) + Vector3{0.0f, _heightAbovePlayer, 0.0f};
    CashController* cash = Cash(start, nullptr);
    Subscribe(*cash);
    cash->FlyToRemove(endPosition);
    // Time is added per coin, not per frame, so several coins in one frame bring the next pulse
    // sooner. At 0.016 seconds a frame, the second coin reaches 0.032 and passes the 0.02 limit.
    _cashFlyToRemoveTimer += _timer->DeltaTime();
    if (_cashFlyToRemoveTimer < _cashFlyToRemoveRate) return;
    _cashFlyToRemoveTimer = 0.0f;
    // The counter lets one pulse in three sound: at 0 it is set to 3 and drops to 2, the next two
    // pulses are silent and bring it back to 0.
    const bool sound = _cashFlyToRemoveHz <= 0;
    if (sound) _cashFlyToRemoveHz = _cashFlyToRemoveHzRate;
    PlaySoundWithPulse(kPaySound, sound);
    --_cashFlyToRemoveHz;
}

// Each flight needs its own subscription, because OnRemoveCash drops the handler. That pairing
// keeps a reused controller from reporting its removal twice.
void CashModule::Subscribe(CashController& cash) {
    cash.REMOVE_CASH += {this, &CashModule::OnRemoveCash};
}

void CashModule::OnRemoveCash(CashController* cash) {
    if (!cash) return;
    cash->REMOVE_CASH -= {this, &CashModule::OnRemoveCash};
    if (CashModuleView* pool = _view.Get()) pool->Release(cash->View);
    cash->Idle();
    // Only the last released pack is kept for reuse: the one it replaces is referenced by
    // nothing any more (not a pile's slot, not a flight), so it goes, and a long level does not
    // pile up a pack for every payment coin ever thrown.
    if (_lastTempCashController && _lastTempCashController != cash) Forget(_lastTempCashController);
    // The kept controller stays in _coins, which still owns it; this pointer only marks it as free
    // for the next pile pack.
    _lastTempCashController = cash;
}

void CashModule::Forget(CashController* cash) {
    const auto found = _coins.find(cash);
    if (found == _coins.end()) return;
    found->second->Dispose();
    // Ownership moves out before the erase, which would otherwise destroy the controller along
    // with its entry.
    _spareControllers.push_back(std::move(found->second));
    _coins.erase(found);
}

// Takes a spare controller if there is one and builds a new one only when none is left. The caller
// gets a plain pointer, valid while the controller stays in _coins or among the spares.
CashController* CashModule::Cash(Vector3 startPosition, const CashPileView* pile) {
    std::unique_ptr<CashController> cash;
    if (_spareControllers.empty()) {
        cash = std::make_unique<CashController>(GetCashView(pile, startPosition), startPosition, *_context);
    } else {
        cash = std::move(_spareControllers.back());
        _spareControllers.pop_back();
        cash->Reset(GetCashView(pile, startPosition), startPosition);
    }
    // The address is taken before the move, which leaves the local pointer empty. It also serves
    // as the key by which Forget finds the owner.
    CashController* made = cash.get();
    _coins.emplace(made, std::move(cash));
    return made;
}

Engine::Ref<CashView> CashModule::GetCashView(const CashPileView* pile, Vector3 /*startPosition*/) {
    CashModuleView* pool = _view.Get();
    // Without a pool the pack gets no view, which is why callers test its transform before using
    // it.
    if (!pool) return nullptr;
    Engine::Ref<CashView> view = pool->Get<CashView>();
    CashView* coin = view.Get();
    if (!coin) return view;
    Engine::Transform& transform = coin->transform();
    // A pooled view may still carry its last use: a payment coin, for one, ends its flight at
    // scale 1.1.
    transform.SetLocalScale(Vector3::one());
    transform.SetRotation(Engine::Quaternion::identity());
    if (pile && pile->IsRotate()) {
        transform.SetLocalEulerAngles({0.0f, kRotatedPileYaw, 0.0f});
        if (pile->IsRoom()) {
            const float r = static_cast<float>(Engine::Random::Range(0, kRoomPackTumbleMax));
            transform.SetLocalScale(Vector3::one() * kRoomPackScale);
            // For a room this replaces the 90-degree yaw just set, so the pack tips by the same
            // angle about x and z instead.
            transform.SetLocalEulerAngles({r, 0.0f, r});
        }
    }
    return view;
}

void CashModule::Dispose() {
    // The checks let Dispose run on a module whose fields were never injected.
    if (_gameManager) _gameManager->FLY_TO_REMOVE_CASH -= {this, &CashModule::CashFlyToRemove};
    if (_timer) _timer->TICK() -= {this, &CashModule::OnTick};
    if (_gameManager) _gameManager->CANTEEN_PURCHASED -= {this, &CashModule::PlayerBuyCanteen};
    // A pile's view may already be gone; only those still present have a handler to drop.
    for (auto& [view, controller] : _cashPilesMap)
        if (CashPileView* pile = controller->View.Get())
            pile->CASH_FLY_TO_PILE -= {this, &CashModule::CashFlyToPile};
    for (auto& [key, cash] : _coins) {
        // Cleared before disposal, so that a removal raised meanwhile cannot reach OnRemoveCash,
        // which may erase from _coins while this loop walks it.
        cash->REMOVE_CASH.Clear();
        cash->Dispose();
    }
    // The views go back to the pool only after the controllers using them have been disposed.
    if (CashModuleView* pool = _view.Get()) pool->ReleaseAllInstances();
    _lastTempCashController = nullptr;
}

} // namespace Game::Level
