#pragma once

#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/ItemController.h"
#include "places/common/ItemModel.h"

namespace Game::Testing {

// Stands on one pad and works it the way the player's pad states do, for tests that run
// without a player: work by time (a desk, a bed), cleaning (which first takes the pad out of
// the registry and gives an untouched pad the cleaning time) and paying (a PLAYER_ON_ITEM
// every fifth frame). It works on the timer's TICK, like the player.
class TestPadWorker {
public:
    explicit TestPadWorker(GameManager& manager, Core::Timer& timer) : _manager(manager), _timer(timer) {
        _timer.TICK() += {this, &TestPadWorker::OnTick};
    }
    ~TestPadWorker() { _timer.TICK() -= {this, &TestPadWorker::OnTick}; }
    TestPadWorker(const TestPadWorker&) = delete;
    TestPadWorker& operator=(const TestPadWorker&) = delete;

    // Counts the pad's Duration down by the frame time; at 0 withdraws it and finishes it.
    void Work(Level::ItemController& pad) { Start(pad, Mode::Work); }
    // As Work, after marking the pad cleaned by the player: withdrawn at once, and an untouched
    // pad gets the player's cleaning time.
    void Clean(Level::ItemController& pad, float playerCleaningTime) {
        pad.IsPlayerClean = true;
        _manager.RemoveItem(&pad);
        if (pad.Model().Duration == pad.Model().DurationNominal) {
            pad.Model().Duration = playerCleaningTime;
            pad.Model().DurationNominal = playerCleaningTime;
        }
        pad.Model().SetChanged();
        Start(pad, Mode::Work);
    }
    // Reports the player on the pad every fifth frame.
    void Pay(Level::ItemController& pad) { Start(pad, Mode::Pay); }
    // Walks off: a pad with work left is offered again (ITEM_ADDED raised).
    void Leave() {
        if (_pad && _mode == Mode::Work && _pad->Model().Duration > 0.0f) _manager.AddItem(_pad, true);
        _pad = nullptr;
        _mode = Mode::Idle;
    }
    bool IsBusy() const { return _pad != nullptr; }

private:
    enum class Mode { Idle, Work, Pay };

    void Start(Level::ItemController& pad, Mode mode) {
        _pad = &pad;
        _mode = mode;
        _frames = 0;
    }

    void OnTick() {
        if (!_pad) return;
        if (_mode == Mode::Pay) {
            if (++_frames < 5) return;
            _frames = 0;
            _pad->FirePlayerOnItem();
            return;
        }
        Level::ItemModel& model = _pad->Model();
        model.Duration -= _timer.DeltaTime();
        model.SetChanged();
        if (model.Duration > 0.0f) return;
        Level::ItemController* done = _pad;
        _pad = nullptr;
        _mode = Mode::Idle;
        _manager.RemoveItem(done);
        done->FireItemFinished();
    }

    GameManager& _manager;
    Core::Timer& _timer;
    Level::ItemController* _pad = nullptr;
    Mode _mode = Mode::Idle;
    int _frames = 0;
};

} // namespace Game::Testing
