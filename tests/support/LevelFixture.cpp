/*
 * Builds a small level from bare objects for tests that need controllers and services but no
 * authored scene. SetUp makes the virtual clock and the world, and StartLevel then creates the
 * manager, timer, views and the context that ties them together. RunFrames advances the world in
 * fixed steps and counts them, and both RunUntil and Seconds rely on it.
 */
#include "tests/support/LevelFixture.h"

#include "data/config/GameUIConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {

void LevelFixture::SetUp() {
    GameManagerFixture::SetUp();
    Engine::Time::timeScale = 1.0f;
    Engine::Time::fixedDeltaTime = 0.02f;
    Engine::Clock::UseVirtual(true);
    Engine::Clock::SetVirtual(0.0);
    world = std::make_unique<Engine::World>();
    world->MakeCurrent();
}

void LevelFixture::StartLevel() {
    // A test may start several levels in turn: the previous level's objects go first.
    for (Engine::Ref<Engine::GameObject>* object : {&gameObject, &levelObject})
        if (*object) Engine::SceneObject::DestroyImmediate(**object);
    manager = Build();
    timer = std::make_unique<Core::Timer>();
    hudManager = std::make_unique<Managers::HudManager>();
    context = std::make_unique<Injection::Context>();
    // The injector refers to a context that is still empty here. Install fills it at the end, with
    // the injector itself among the entries.
    injector = std::make_unique<Injection::Injector>(*context);

    auto game = Engine::GameObject::Create("Game");
    gameObject = game;
    gameView = game->AddComponent<UI::GameView>();
    // The driver keeps a bare pointer to the timer and updates it from the world's frame loop.
    game->AddComponent<TimerDriver>()->timer = timer.get();

    levelObject = Engine::GameObject::Create("Level");
    auto spawn = Engine::GameObject::Create("UnitSpawnPoint");
    spawn->transform().SetParent(&levelObject->transform());
    // Units appear at z = -12 and are removed at z = -16, four units further along the negative
    // axis.
    spawn->transform().SetPosition({0.0f, 0.0f, -12.0f});
    auto exit = Engine::GameObject::Create("UnitRemovePoint");
    exit->transform().SetParent(&levelObject->transform());
    exit->transform().SetPosition({0.0f, 0.0f, -16.0f});
    levelView = levelObject->AddComponent<LevelView>();
    levelView->_unitSpawnPoint = Engine::Ref<Engine::Transform>(&spawn->transform());
    levelView->_unitRemovePoint = Engine::Ref<Engine::Transform>(&exit->transform());

    // Everything here is rebuilt by each StartLevel except the config and the state manager, which
    // carry over between levels of one test.
    context->Install(*manager, *timer, config, *hudManager, *gameView, *levelView, *injector, *stateManager,
                     Config::GameUIConfig::Load());
}

void LevelFixture::TearDown() {
    context.reset();
    injector.reset();
    // The world goes before the timer, since its TimerDriver still points at that timer.
    world.reset();
    hudManager.reset();
    timer.reset();
    manager.reset();
    GameManagerFixture::TearDown();
}

void LevelFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        world->RunFrame(TestSupport::kFrameStep);
        ++frames;
    }
}

bool LevelFixture::RunUntil(int budget, const std::function<bool()>& predicate) {
    // The predicate is checked before each frame and once more after the last. A budget of 3
    // allows four checks and three frames, and a budget of 0 still checks once.
    for (int i = 0; i < budget; ++i) {
        if (predicate()) return true;
        RunFrames(1);
    }
    return predicate();
}

float LevelFixture::Seconds() const {
    // Multiplying the count avoids the rounding that repeated addition would build up. StartLevel
    // doesn't reset the count, so the time covers the whole test.
    return static_cast<float>(frames) * TestSupport::kFrameStep;
}

} // namespace Game::Testing
