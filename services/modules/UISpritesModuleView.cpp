/*
 * Flies batches of pooled sprites from a start point to icons on the top bar and reports their
 * landings. A coroutine per batch spaces out the launches; Launch records each sprite in _flying
 * with its pool and a callback, and OnSpriteLanded looks that record up, returns the sprite and
 * runs the callback. Star landings are reported through this view's events, currency landings
 * through the global event bus. StopFlights empties the same map without running the callbacks.
 */
#include "services/modules/UISpritesModuleView.h"

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SoundLoaderManager.h"
#include "services/modules/SpriteView.h"

namespace Game::Level::Interface {

namespace {

constexpr const char* kFlightSound = "flight_stars_bar";

// A uniformly random point within the sphere of the given radius.
Engine::Vector3 RandomInSphere(float radius) {
    // Draws points in a cube and keeps the first inside the unit sphere, which keeps the spread
    // even: (0.9, 0.9, 0) sums to 1.62 and is drawn again, (0.6, 0.6, 0.5) sums to 0.97 and is
    // kept.
    for (;;) {
        const Engine::Vector3 p{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                Engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p * radius;
    }
}

void PlayFlightSound() {
    if (auto sound = SoundLoaderManager::Instance()) sound->AddFxSound(kFlightSound, false);
}

} // namespace

void UISpritesModuleView::ShowParticles(Engine::Vector3 start, int count, int passCount) {
    StartCoroutine(StarFlight(start, count, passCount));
}

void UISpritesModuleView::CShowParticles(int count, Engine::Vector3 start, Config::AwardType type) {
    StartCoroutine(CurrencyFlight(count, start, type));
}

void UISpritesModuleView::StopFlights() {
    // Coroutines stop first, so no further sprite is launched while the flying ones are put away.
    StopAllCoroutines();
    // The map is moved aside so that the loop doesn't walk _flying itself while sprites are
    // released; the clear makes the moved-from map surely empty.
    std::map<SpriteView*, Landing> flying = std::move(_flying);
    _flying.clear();
    for (auto& [sprite, landing] : flying) {
        sprite->ON_MOVE_COMPLETE -= {this, &UISpritesModuleView::OnSpriteLanded};
        landing.pool->Release(Engine::Ref<SpriteView>(sprite));
    }
}

bool UISpritesModuleView::IsPassIconShown() const {
    return _passSprite && _passSprite->gameObject().activeInHierarchy();
}

Engine::Vector3 UISpritesModuleView::ViewportToLayer(Engine::Vector3 viewportPoint) const {
    const Engine::Vector2 size = _layer ? _layer->rect().size() : Engine::Vector2{1.0f, 1.0f};
    return {viewportPoint.x * size.x, viewportPoint.y * size.y, 0.0f};
}

Engine::Vector3 UISpritesModuleView::ScreenToLayer(Engine::Vector3 screenPoint) const {
    if (!_layer) return {screenPoint.x, screenPoint.y, 0.0f};
    const Engine::Vector2 local = _layer->ScreenToLocalPoint({screenPoint.x, screenPoint.y});
    // Shifts the origin to the bottom-left corner: if the rect's minimum is (-540, -960), local
    // point (0, 0) becomes (540, 960).
    const Engine::Vector2 origin = _layer->rect().min();
    return {local.x - origin.x, local.y - origin.y, 0.0f};
}

Engine::Vector3 UISpritesModuleView::TargetPoint(const Engine::Ref<Engine::RectTransform>& target) const {
    if (!target) return {};
    const Engine::Vector2 screen = target->ScreenPosition();
    return ScreenToLayer({screen.x, screen.y, 0.0f});
}

Engine::Coroutine UISpritesModuleView::StarFlight(Engine::Vector3 start, int count, int passCount) {
    // Shared with the landing callbacks, which run after this coroutine has launched its last star
    // and ended.
    auto flight = std::make_shared<Flight>();
    flight->count = count;
    _displayed = 0;
    _count = count;
    PlayFlightSound();
    for (int i = 0; i < count; ++i) {
        // The first star leaves at once and the others follow 0.05 s apart, so three leave at 0,
        // 0.05 and 0.1 s.
        if (i > 0) co_await Engine::WaitForSeconds(_spawnDelay);
        // The icon is checked again for each star, so tokens stop if it is hidden during the
        // flight. A token has its own event and doesn't add to the flight's count.
        if (i < passCount && IsPassIconShown())
            Launch(_passSpritePool.Get(), start, _passSprite, [this] { ON_ONE_Pass_FINISHED.Invoke(); });
        if (!Launch(_progressSpritePool.Get(), start, _progressSprite, [this, flight] { OnStarLanded(*flight); }))
            OnStarLanded(*flight); // no sprite to show: the star still counts
    }
}

Engine::Coroutine UISpritesModuleView::CurrencyFlight(int count, Engine::Vector3 start, Config::AwardType type) {
    // Capped before the flight's count is set, so a request for 12 flies 5 icons and "all" follows
    // the fifth landing.
    count = std::min(count, MaxCurrencyIcons);
    auto flight = std::make_shared<Flight>();
    flight->count = count;
    _c_displayed = 0;
    _c_count = count;
    PlayFlightSound();
    using Config::AwardType;
    Game::UI::Pool::ComponentPoolFactory* pool = nullptr;
    Engine::Ref<Engine::RectTransform> target;
    if (type == AwardType::Cash) pool = _cashSpritePool.Get(), target = _cashSprite;
    if (type == AwardType::Pearl) pool = _diaSpritePool.Get(), target = _diaSprite;
    if (type == AwardType::FamePlate) pool = _goldSpritePool.Get(), target = _goldSprite;
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Engine::WaitForSeconds(_spawnDelay);
        if (pool) Launch(pool, start, target, [this, flight] { OnCurrencyLanded(*flight); });
    }
}

bool UISpritesModuleView::Launch(Game::UI::Pool::ComponentPoolFactory* pool, Engine::Vector3 start,
                                 const Engine::Ref<Engine::RectTransform>& target, std::function<void()> landed) {
    if (!pool) return false;
    Engine::Ref<SpriteView> sprite = pool->Get<SpriteView>();
    if (!sprite) return false;
    sprite->PlaceAt(start);
    // The intro's scale tween starts from the current scale, so the sprite grows out of nothing.
    sprite->transform().SetLocalScale(Engine::Vector3::zero());
    const Engine::Vector3 from = sprite->LayerPosition();
    // Recorded before the animation starts, since OnSpriteLanded ignores a sprite it can't find
    // here.
    _flying[sprite.Get()] = Landing{pool, std::move(landed)};
    sprite->ON_MOVE_COMPLETE += {this, &UISpritesModuleView::OnSpriteLanded};
    // The burst ends at a random point up to 325 units from the start. A sprite with a rect uses
    // only x and y of it.
    sprite->DoIntroAnimation(from + RandomInSphere(_spriteRadius), TargetPoint(target), from);
    return true;
}

void UISpritesModuleView::OnSpriteLanded(SpriteView* sprite) {
    // Launch subscribes again each time the pooled sprite is used, so the handler must come off
    // here.
    sprite->ON_MOVE_COMPLETE -= {this, &UISpritesModuleView::OnSpriteLanded};
    const auto found = _flying.find(sprite);
    if (found == _flying.end()) return;
    // The record is taken out and erased before the callback runs, because listeners may launch or
    // stop flights and so change _flying.
    Landing landing = std::move(found->second);
    _flying.erase(found);
    landing.pool->Release(Engine::Ref<SpriteView>(sprite));
    if (landing.landed) landing.landed();
}

void UISpritesModuleView::OnStarLanded(Flight& flight) {
    // Raised before the total is checked, so listeners have counted the last star when
    // ON_ALL_FINISHED comes: with three stars, the third landing raises both, in this order.
    ON_ONE_FINISHED.Invoke();
    flight.displayed += 1;
    _displayed = flight.displayed;
    if (flight.displayed == flight.count) ON_ALL_FINISHED.Invoke(flight.displayed);
}

void UISpritesModuleView::OnCurrencyLanded(Flight& flight) {
    auto& bus = Events::EventManager::Instance();
    bus.dispacthEvent(Config::ConstConfig::Event_ListenCashTwen, std::string("one"));
    flight.displayed += 1;
    _c_displayed = flight.displayed;
    // Compares the flight's own numbers, not _c_displayed and _c_count, which a later flight
    // overwrites.
    if (flight.displayed == flight.count)
        bus.dispacthEvent(Config::ConstConfig::Event_ListenCashTwen, std::string("all"));
}

} // namespace Game::Level::Interface
