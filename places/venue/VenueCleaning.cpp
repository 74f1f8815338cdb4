/*
 * Runs one cleaning job on a pad, from offering it as work to reporting it done. Start sets the
 * time, registers the pad with the manager and listens for ITEM_FINISHED; OnItemFinished either
 * offers the pad again or ends the job and calls the callback. A null _pad means that no job is
 * running. Manager and pad are held as plain pointers, so both must outlive the job or Dispose
 * must come first.
 */
#include "places/venue/VenueCleaning.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemController.h"

namespace Game::Level::Venue {

VenueCleaning::~VenueCleaning() {
    Dispose();
}

float VenueCleaning::CleaningTime(const GameManager& manager, const Config::GameConfig& config,
                                  Config::EntityType cleanerKind) {
    // A cleaner's own time takes precedence; the player's speed addition then has no effect.
    if (const CleanerController* cleaner = manager.FindCleaner(cleanerKind)) return cleaner->Model->CleaningTime;
    return config.GetPlayerCleaningTime(manager.Model->PersonPowerAndPifuStorage().addition_CleraSpeed);
}

void VenueCleaning::Start(GameManager& manager, const Config::GameConfig& config, ItemController& pad,
                          Config::EntityType cleanerKind, bool anyPlaceFree, std::function<void()> cleaned) {
    // Drops the subscription of a job still running, so a restart does not leave two handlers and
    // the old callback is not called.
    Dispose();
    _manager = &manager;
    _pad = &pad;
    _cleaned = std::move(cleaned);
    const float time = CleaningTime(manager, config, cleanerKind);
    pad.Model().Duration = time;
    pad.Model().DurationNominal = time;
    pad.Model().SetChanged();
    manager.AddItem(&pad, true);
    pad.ITEM_FINISHED += {this, &VenueCleaning::OnItemFinished};
    if (!anyPlaceFree)
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_WalkWayNoPlace, std::string());
}

void VenueCleaning::Dispose() {
    if (_pad) _pad->ITEM_FINISHED -= {this, &VenueCleaning::OnItemFinished};
    _pad = nullptr;
}

void VenueCleaning::OnItemFinished(ItemController* pad) {
    if (!_pad || pad != _pad) return;
    // Duration is what remains of the work. If a worker leaves a 4-second job with 1.5 left, the
    // pad is offered again with 1.5, since only Start resets the time; at 0 the job is complete.
    if (_pad->Model().Duration > 0.0f) {
        // Left with time to go: the work is offered again.
        _manager->AddItem(_pad, true);
        return;
    }
    // The job is closed before the callback, so when _cleaned runs the pad is no longer listened
    // to.
    Dispose();
    if (_cleaned) _cleaned();
}

} // namespace Game::Level::Venue
