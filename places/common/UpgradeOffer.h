#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level {

class EntityHudView;
class EntityModel;
class ItemController;
class PaymentStep;

// The upgrade offered on a hired worker's pad while it works (cleaners, loaders): the sign shows
// and the pad is registered exactly while the worker's upgrade rule holds (the camera visits the
// sign when it appears), re-tested on every change of stars; the upgrade is paid chunk by chunk
// beside the work, with the price still to pay at the start as the chunk rule's full price; the
// hub's number flood reads the price while the sign shows. The pad stays registered when the
// offer ends (the next working state takes it over).
class UpgradeOffer {
public:
    using Rule = std::function<bool(int stars)>;
    using Paid = std::function<void()>;

    // coinsTo: where the paid coins fly; cameraTo: what the camera visits when the sign appears.
    UpgradeOffer(GameManager& manager, UI::GameView* gameView, EntityModel& model, ItemController* pad,
                 EntityHudView* hud, Engine::Ref<Engine::Transform> coinsTo, Engine::Ref<Engine::Transform> cameraTo);
    ~UpgradeOffer();
    UpgradeOffer(const UpgradeOffer&) = delete;
    UpgradeOffer& operator=(const UpgradeOffer&) = delete;

    // rule: whether the upgrade is on offer for a star count; paid: the level-up once the
    // remaining price reaches 0 (the offer goes on for the next level).
    void Begin(Rule rule, Paid paid);
    void End();
    // Shows or withdraws the offer for a star count.
    void Check(int stars);
    int Price() const { return _price; }

private:
    int BuildStars() const;
    void FloodNumClick();

    GameManager& _manager;
    UI::GameView* _gameView;
    EntityModel& _model;
    ItemController* _pad;
    EntityHudView* _hud;
    Engine::Ref<Engine::Transform> _cameraTo;
    Engine::Ref<Engine::Transform> _coinsTo;
    std::unique_ptr<PaymentStep> _payment;
    Rule _rule;
    int _price = 0;
    bool _active = false;
};

} // namespace Game::Level
