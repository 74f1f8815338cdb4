// Frame cost of the cash module under load (goal: at most 100 µs a frame on one core): 25 piles
// of 30 packs each being collected at once (every pack tossed and flying to the player) while
// 200 payment coins fly from the player to a place. The piles stand where the player stands,
// so every pack is taken by the same check; a round ends when the last coin is back in the
// pool, and the next round's piles are laid out outside the measured time.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <memory>
#include <string>
#include <vector>

#include "characters/cash/CashComponents.h"
#include "characters/cash/CashModule.h"
#include "characters/cash/CashModuleView.h"
#include "characters/common/PlayerController.h"
#include "characters/common/UnitView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "flow/GameManager.h"
#include "places/common/CashPileView.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "tests/support/LevelFixture.h"

namespace {

using Engine::Vector3;

constexpr int kPiles = 25;
constexpr int kPacksPerPile = 30;
constexpr int kPaymentCoins = 200;
constexpr int kDollarsPerPack = 10; // a bar's pile
constexpr float kFrameStep = 1.0f / 60.0f;
const Vector3 kPlayerAway{100.0f, 0.0f, 100.0f};
const Vector3 kPlayerAtPiles{0.0f, 0.0f, 0.0f};

class CashUnderLoad : public Game::Testing::LevelFixture {
public:
    CashUnderLoad() {
        SetUp();
        Game::Level::RegisterCashComponents();
        StartLevel();
        auto poolObject = Engine::GameObject::Create("CashModule");
        pool = poolObject->AddComponent<Game::Level::CashModuleView>();
        pool->templates = {Engine::Template::FromJson(
            {{"name", "Cash"}, {"components", nlohmann::ordered_json::array({{{"type", "CashView"}}})}},
            "Bench/Cash")};
        pool->_content = Engine::Ref<Engine::Transform>(&poolObject->transform());
        player.View = Engine::GameObject::Create("Player")->AddComponent<Game::Level::UnitView>();
        player.View->SetPosition(kPlayerAway);
        manager->Player = &player;
        module = std::make_unique<Game::Level::CashModule>(pool);
        injector->Inject(*module);
        module->Initialize();
        for (int i = 0; i < kPiles; ++i)
            AddPile(i);
        world->RunFrame(kFrameStep); // the piles lay out their slots
    }
    ~CashUnderLoad() override {
        module->Dispose();
        module.reset();
        places.clear();
        TearDown();
    }

    // Lays the packs onto every pile, away from the player, then brings the player in and
    // starts the payment coins: the next frames are the measured ones.
    void StartRound() {
        player.View->SetPosition(kPlayerAway);
        for (Place& place : places) {
            place.model->Cash = kPacksPerPile * kDollarsPerPack;
            place.model->SetChanged();
        }
        while (pool->CountInstances() > 0 && Lying() < kPiles * kPacksPerPile)
            world->RunFrame(kFrameStep);
        for (int i = 0; i < 30; ++i)
            world->RunFrame(kFrameStep); // every pack has landed
        player.View->SetPosition(kPlayerAtPiles);
        for (int i = 0; i < kPaymentCoins; ++i)
            manager->FireFlyToRemoveCash({6.0f, 2.0f, 6.0f});
    }
    // Lays the packs onto every pile and leaves them lying, the player standing apart.
    void FillPiles() {
        player.View->SetPosition(kPlayerAway);
        for (Place& place : places) {
            place.model->Cash = kPacksPerPile * kDollarsPerPack;
            place.model->SetChanged();
        }
        for (int i = 0; i < 60; ++i)
            world->RunFrame(kFrameStep);
    }
    void Pay(int coins) {
        for (int i = 0; i < coins; ++i)
            manager->FireFlyToRemoveCash({6.0f, 2.0f, 6.0f});
    }
    bool RoundOver() const { return pool->CountInstances() == 0; }
    int CoinsOut() const { return pool->CountInstances(); }
    void Frame() { world->RunFrame(kFrameStep); }

private:
    struct Place {
        std::unique_ptr<Game::Level::EntityModel> model;
        std::unique_ptr<Game::Level::ItemController> pad;
    };
    void AddPile(int index) {
        auto& place = places.emplace_back();
        const std::string id = "bar" + std::to_string(index);
        place.model = std::make_unique<Game::Level::EntityModel>(id, 0, Game::Config::EntityType::Bar);
        auto object = Engine::GameObject::Create(id);
        object->transform().SetPosition(kPlayerAtPiles);
        Engine::Ref<Game::Level::CashPileView> pile = object->AddComponent<Game::Level::CashPileView>();
        place.pad = std::make_unique<Game::Level::ItemController>(
            Engine::Ref<Engine::Transform>(&object->transform()), 1.0f, Game::Level::ItemType::CashPile);
        module->AddCashPile(pile, place.pad.get(), place.model.get());
        piles.push_back(pile);
    }
    int Lying() const {
        int lying = 0;
        for (const auto& pile : piles)
            for (const auto& slot : pile->Algorithm()->GetElements())
                lying += slot.IsEmpty ? 0 : 1;
        return lying;
    }
    void TestBody() override {}

    Engine::Ref<Game::Level::CashModuleView> pool;
    Game::Level::PlayerController player;
    std::unique_ptr<Game::Level::CashModule> module;
    std::vector<Place> places;
    std::vector<Engine::Ref<Game::Level::CashPileView>> piles;
};

void BM_CashFrameWithPilesCollectedAndPaymentCoinsInFlight(benchmark::State& state) {
    CashUnderLoad level;
    long frames = 0;
    long coins = 0;
    level.StartRound();
    for (auto _ : state) {
        if (level.RoundOver()) {
            state.PauseTiming();
            level.StartRound();
            state.ResumeTiming();
        }
        coins += level.CoinsOut();
        level.Frame();
        ++frames;
    }
    state.counters["coins_in_flight"] = static_cast<double>(coins) / static_cast<double>(frames);
    Bench::ShowGoal(state, 100, "us");
}
BENCHMARK(BM_CashFrameWithPilesCollectedAndPaymentCoinsInFlight)->Unit(benchmark::kMicrosecond);

// The steady case: 25 full piles lying (checked every 0.1 s) and about 200 payment coins in
// flight, five new ones a frame (a payment coin flies 0.75 s, 45 frames).
void BM_CashFrameWithFullPilesLyingAndPaymentCoinsInFlight(benchmark::State& state) {
    CashUnderLoad level;
    level.FillPiles();
    const int lying = level.CoinsOut();
    for (int i = 0; i < 45; ++i) {
        level.Pay(5);
        level.Frame();
    }
    long frames = 0;
    long coins = 0;
    for (auto _ : state) {
        level.Pay(5);
        coins += level.CoinsOut() - lying;
        level.Frame();
        ++frames;
    }
    state.counters["coins_in_flight"] = static_cast<double>(coins) / static_cast<double>(frames);
    state.counters["packs_lying"] = lying;
    Bench::ShowGoal(state, 100, "us");
}
BENCHMARK(BM_CashFrameWithFullPilesLyingAndPaymentCoinsInFlight)->Unit(benchmark::kMicrosecond);

} // namespace
