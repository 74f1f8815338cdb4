#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game {
class GameManager;
}

namespace Game::Level {

class EntityModel;
class ItemController;

// The payment on a buy pad that every ready-to-purchase and upgrade state runs: while the
// state is active it listens to the pad, and each PLAYER_ON_ITEM (every fifth frame the player
// stands on it) pays one chunk of the remaining price from the player's purse, flies a coin
// to the place and saves the purse, the place's remaining price and its unlock residue in one
// commit of the preferences; the chunk that reaches 0 completes the purchase or upgrade in
// that same commit, so a killed game never loses a chunk nor pays one twice.
class PaymentStep {
public:
    // Which of the model's prices is paid off.
    enum class PriceKind { Purchase, Update };
    // What reaching 0 does.
    enum class AtZero {
        // Deletes the residue, stops listening, withdraws the pad, runs Completed.
        Complete,
        // Deletes the residue and runs Completed (a level-up) but goes on listening with the
        // same full price for the chunk rule, to pay the next level's price.
        CompleteAndContinue,
        // Keeps the residue saved at 0 and only reports the cash as paid through Completed;
        // the caller completes later (an area also waits for its goods).
        KeepResidue,
    };
    // Register: the pad is registered with the game manager (ITEM_ADDED raised) while the step
    // runs. ListenOnly: the caller registers and withdraws it (by its own rule).
    // CallerDrives: the step neither registers nor listens; the caller pays (Pay, PayChunkOnly)
    // from its own handler of the pad (an area decides cash, goods and completion in one step).
    enum class Registration { Register, ListenOnly, CallerDrives };
    // Runs the kind's purchase or level-up (saves its flags, switches state...).
    using Completed = std::function<void()>;
    // Extra condition tested before each chunk (upgrade states re-test the upgrade rule).
    using Allowed = std::function<bool()>;

    // residueName: the place view's object name, with "Update" appended for the upgrade price
    // of rooms, loaders and cleaners (UpdateResidueName). hud: where the coins fly to.
    PaymentStep(GameManager& manager, EntityModel& model, ItemController& pad, std::string residueName,
                PriceKind kind, Engine::Ref<Engine::Transform> hud);
    ~PaymentStep();
    PaymentStep(const PaymentStep&) = delete;
    PaymentStep& operator=(const PaymentStep&) = delete;

    static std::string UpdateResidueName(std::string_view viewName);

    // Keeps the price still to pay as the chunk rule's full price and listens to the pad. A
    // price already at 0 or below completes at once instead (KeepResidue: reports it at once
    // and listens all the same).
    void Begin(Completed completed, Allowed allowed = {}, AtZero atZero = AtZero::Complete,
               Registration registration = Registration::Register);
    // Stops listening and withdraws a pad it registered (the state ends).
    void End();

    // One payment call; returns true when it brought the price to 0.
    bool Pay();
    // One chunk with the same gates, saved with its residue even at 0, never deleting it nor
    // completing; returns whether a chunk was paid.
    bool PayChunkOnly();

    int Price() const { return _price; }
    int Remaining() const;
    bool IsActive() const { return _active; }

private:
    void OnPlayerOnItem(ItemController* pad);
    void SetRemaining(int value);
    // The gates and the coin of one call; the chunk to pay, or 0 when nothing is paid.
    int NextChunk();
    // Lowers purse and remaining price by the chunk and writes both with the residue.
    void SaveChunk(int chunk);
    void Complete();

    GameManager& _manager;
    EntityModel& _model;
    ItemController& _pad;
    std::string _residueName;
    PriceKind _kind;
    Engine::Ref<Engine::Transform> _hud;
    Completed _completed;
    Allowed _allowed;
    AtZero _atZero = AtZero::Complete;
    Registration _registration = Registration::Register;
    int _price = 0;
    bool _active = false;
};

} // namespace Game::Level
