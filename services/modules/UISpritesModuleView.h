#pragma once

#include <functional>
#include <map>
#include <memory>

#include "data/tables/progression/AwardType.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentPoolFactory.h"

namespace Game::Level::Interface {

class SpriteView;

// The flying sprites' view on the start scene's game object: the targets on the top bar, the
// pools of sprites and the layer they fly in (points below are points of that layer, its
// bottom-left 0, 0). Each flight keeps its own counters, so overlapping flights count every
// landing once; `_displayed`/`_count` and `_c_displayed`/`_c_count` show the latest flight.
class UISpritesModuleView : public Engine::MonoBehaviour {
public:
    static constexpr float _spawnDelay = 0.05f;
    static constexpr float _spriteRadius = 325.0f;
    static constexpr int MaxCurrencyIcons = 5;

    Engine::Ref<Engine::RectTransform> _layer;
    Engine::Ref<Engine::RectTransform> _progressSprite;
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> _progressSpritePool;
    Engine::Ref<Engine::RectTransform> _passSprite;
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> _passSpritePool;
    Engine::Ref<Engine::RectTransform> _cashSprite;
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> _cashSpritePool;
    Engine::Ref<Engine::RectTransform> _diaSprite;
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> _diaSpritePool;
    Engine::Ref<Engine::RectTransform> _goldSprite;
    Engine::Ref<Game::UI::Pool::ComponentPoolFactory> _goldSpritePool;
    int _displayed = 0;
    int _count = 0;
    int _c_displayed = 0;
    int _c_count = 0;

    Engine::Event<> ON_ONE_FINISHED;
    Engine::Event<> ON_ONE_Pass_FINISHED;
    Engine::Event<int> ON_ALL_FINISHED;

    // Star flight from a layer point; a pass token flies with each of the first `passCount`
    // stars while the pass icon shows.
    void ShowParticles(Engine::Vector3 start, int count, int passCount);
    // Currency flight of at most five icons from a layer point.
    void CShowParticles(int count, Engine::Vector3 start, Config::AwardType type);

    // Ends every flight at once: the sprites go back to their pools and nothing lands (the
    // level is left; its module credits what was still flying at the next start).
    void StopFlights();

    bool IsPassIconShown() const;
    // A viewport point (0 to 1 across the screen) or a screen point as a point of the layer.
    Engine::Vector3 ViewportToLayer(Engine::Vector3 viewportPoint) const;
    Engine::Vector3 ScreenToLayer(Engine::Vector3 screenPoint) const;
    // Where a target icon sits, as a point of the layer.
    Engine::Vector3 TargetPoint(const Engine::Ref<Engine::RectTransform>& target) const;

private:
    struct Flight {
        int displayed = 0;
        int count = 0;
    };

    Engine::Coroutine StarFlight(Engine::Vector3 start, int count, int passCount);
    Engine::Coroutine CurrencyFlight(int count, Engine::Vector3 start, Config::AwardType type);
    // Takes a sprite, sets it flying from `start` and calls `landed` when it is back in its pool.
    bool Launch(Game::UI::Pool::ComponentPoolFactory* pool, Engine::Vector3 start,
                const Engine::Ref<Engine::RectTransform>& target, std::function<void()> landed);
    void OnSpriteLanded(SpriteView* sprite);
    void OnStarLanded(Flight& flight);
    void OnCurrencyLanded(Flight& flight);

    struct Landing {
        Game::UI::Pool::ComponentPoolFactory* pool = nullptr;
        std::function<void()> landed;
    };
    std::map<SpriteView*, Landing> _flying;
};

} // namespace Game::Level::Interface
