#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "characters/cash/CashController.h"
#include "characters/cash/CashModuleView.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/core/Inject.h"
#include "flow/Module.h"
#include "places/common/CashPileController.h"
#include "places/common/CashPileView.h"

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}

namespace Game::Level {

class EntityModel;
class ItemController;

// The level module that moves money in space: packs fly onto a place's pile as its cash grows,
// packs near the player (or the pet) fly to them and are credited to the purse at once, and
// payment coins fly from the player to the place being paid. It owns every pack it made; the
// pack views come from the module view's pool.
class CashModule : public Module<CashModuleView> {
public:
    static constexpr float _heightAbovePile = 3.0f;
    static constexpr float _heightAbovePlayer = 0.7f;
    static constexpr float _cashFlyToRemoveRate = 0.02f;
    static constexpr float _checkPlayerOnItemRate = 0.1f;
    static constexpr int _cashFlyToRemoveHzRate = 3;
    // Reach of the collection check, in pick-up radii (without the character's bonus).
    static constexpr float RoomReach = 2.0f;
    static constexpr float OtherReach = 1.5f;
    // A player this close to the reception's pile takes its new packs straight from the desk.
    static constexpr float ReceptionHandOverDistance = 1.0f;

    explicit CashModule(Engine::Ref<CashModuleView> view);
    ~CashModule() override;

    Injection::InjectFieldList InjectFields() const override;

    void Initialize() override;
    void Dispose() override;

    // Registers a place's pile with its cash-pile pad and the place's model.
    void AddCashPile(Engine::Ref<CashPileView> pile, ItemController* item, EntityModel* model);
    // The canteen tables' piles; `PlayerBuyCanteen` does it once, when the canteen is bought.
    void SetCanteenCashPile();
    void PlayerBuyCanteen();

    void OnTick();
    void PlayerOnItem(CashPileView& pile);
    void PlayerOnVip(CashPileView& pile);
    void UpdateCash(CashPileView& pile, int amount);
    void CashFlyToPile(CashPileView* pile, Engine::Vector3 endPosition);
    void CashFlyToRemove(Engine::Vector3 endPosition);
    void OnRemoveCash(CashController* cash);

    CashController* Cash(Engine::Vector3 startPosition, const CashPileView* pile);
    Engine::Ref<CashView> GetCashView(const CashPileView* pile, Engine::Vector3 startPosition);

    // For the level's tests and the benchmark.
    const CashPileController* PileController(const CashPileView& pile) const;
    int CoinCount() const { return static_cast<int>(_coins.size()); }
    const CashController* LastTempCashController() const { return _lastTempCashController; }

private:
    void RegisterPlacePiles();
    // A built place with its own pile: `View->CashPileView()`, `ItemCashPile()` and `Model`.
    template <class Place> void AddPlacePile(const Place* place);
    std::optional<Engine::Vector3> PlayerPosition() const;
    std::optional<Engine::Vector3> PetPosition() const;
    float PickUpRadius() const;
    EntityModel* ModelOf(const CashPileView& pile) const;
    void Subscribe(CashController& cash);
    void Forget(CashController* cash);
    void SavePurse();

    // Within one collection check the purse is written to the store once, after the last pile:
    // every pile saves its own cash, and all of it lands in the check's single commit.
    class OnePurseSave {
    public:
        explicit OnePurseSave(CashModule& module) : _module(module) { _module._purseSaveDeferred = true; }
        ~OnePurseSave();
        OnePurseSave(const OnePurseSave&) = delete;
        OnePurseSave& operator=(const OnePurseSave&) = delete;

    private:
        CashModule& _module;
    };

    GameManager* _gameManager = nullptr;
    Injection::Context* _context = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;

    std::unordered_map<const CashPileView*, std::unique_ptr<CashPileController>> _cashPilesMap;
    std::vector<std::pair<ItemController*, Engine::Ref<CashPileView>>> _itemsMap;
    // Every pack alive: lying on a pile, in flight, or the one kept for reuse.
    std::unordered_map<const CashController*, std::unique_ptr<CashController>> _coins;
    // Controllers of packs that are gone, disposed, for the next new pack: a pack's controller
    // brings its own context, injector and state machine, too much to build for every coin
    // thrown. Their views went back to the pool; a reused one takes a fresh view. As many as
    // were ever gone at once, like the views.
    std::vector<std::unique_ptr<CashController>> _spareControllers;
    CashController* _lastTempCashController = nullptr;
    float _cashFlyToRemoveTimer = 0.0f;
    float _checkPlayerOnItemTime = 0.0f;
    int _cashFlyToRemoveHz = 0;
    bool _purseSaveDeferred = false;
    bool _purseSavePending = false;
};

} // namespace Game::Level
