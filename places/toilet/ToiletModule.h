#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "flow/Module.h"
#include "places/toilet/ToiletModuleView.h"

class LevelView;

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class ToiletController;
}

namespace Game::Level::Toilet {

// The toilets' level module: builds one toilet per toilet view and registers it, and asks the
// goods logistics for a drop when the player stops (or walks) by a dry cabin, at most every
// half second.
class ToiletModule : public Module<ToiletModuleView> {
public:
    explicit ToiletModule(Engine::Ref<ToiletModuleView> view);
    ~ToiletModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void SetToilets();
    void OnPlayerIdle(const std::any& payload);

    // The drop requests are at least this many 100 ns ticks apart (0.5 s).
    static constexpr std::int64_t DropIntervalTicks = 5000000;
    // When the last drop was asked for, in 100 ns ticks of the engine's monotonic clock (a
    // wall clock set back could otherwise block the drops).
    std::int64_t Ticks = 0;

    const std::vector<std::unique_ptr<ToiletController>>& Toilets() const { return _toilets; }

private:
    static std::int64_t NowTicks();

    GameManager* _gameManager = nullptr;
    ::LevelView* _levelView = nullptr;
    Injection::Context* _context = nullptr;
    Config::GameConfig* _config = nullptr;

    std::vector<std::unique_ptr<ToiletController>> _toilets;
    bool _hasAskedDrop = false;
    bool _subscribed = false;
};

} // namespace Game::Level::Toilet
