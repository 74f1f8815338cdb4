/*
 * Tests paying a price bit by bit while the player stands on a pad. A step is begun with a model,
 * a pad and a residue name; each firing of the pad then moves one chunk from the saved purse to
 * the price left in the model and saves that remainder. When the price reaches zero the completion
 * callback runs, and the chosen end mode decides whether the residue is kept and whether the step
 * goes on. Tests observe the purse and residue through the saved preferences, and count callbacks
 * and flying coins in the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

using Level::PaymentStep;

class PaymentStepTest : public GameManagerFixture {
protected:
    // The hotel preference is written before Build so that it is already stored when the manager
    // is made.
    void SetUp() override {
        GameManagerFixture::SetUp();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        manager = Build();
        // Counts one flight per paid chunk; a call that pays nothing must leave the count alone.
        manager->FLY_TO_REMOVE_CASH.Add({this, [this](Engine::Vector3) { ++coins; }});
        model.ID = "Hotel1_Prestige1_Area_2";
    }
    // The step was built on the manager, so it goes first.
    void TearDown() override {
        step.reset();
        manager.reset();
        GameManagerFixture::TearDown();
    }
    void SetPurse(int cash) { Engine::PlayerPrefs::SetInt(account + "_Cash1", cash); }
    int Purse() const { return Engine::PlayerPrefs::GetInt(account + "_Cash1", -1); }
    // -1 means that no residue is saved, which keeps a deleted key apart from a saved remainder of
    // 0.
    int SavedResidue(const std::string& name) const {
        return Engine::PlayerPrefs::GetInt(account + "_UnlockResidue1" + name, -1);
    }
    // The assignment destroys an earlier step before Begin runs on the new one. Begin can complete
    // on the spot when the price is already 0, so completions may have risen by the time this
    // returns. An empty `allowed` sets no extra condition.
    PaymentStep& Start(PaymentStep::PriceKind kind, std::string name, PaymentStep::Allowed allowed = {}) {
        step = std::make_unique<PaymentStep>(*manager, model, pad, std::move(name), kind,
                                             Engine::Ref<Engine::Transform>());
        step->Begin([this] { ++completions; }, std::move(allowed));
        return *step;
    }

    std::unique_ptr<GameManager> manager;
    Level::EntityModel model;
    Level::ItemController pad{Engine::Ref<Engine::Transform>(), 1.0f, Level::ItemType::BuyUpdate};
    std::unique_ptr<PaymentStep> step;
    int coins = 0;
    int completions = 0;
};

TEST_F(PaymentStepTest, PaysThePriceInChunksAndCompletesAfterTheLast) {
    SetPurse(1000);
    model.PricePurchase = 300;
    Start(PaymentStep::PriceKind::Purchase, "Area2");
    EXPECT_TRUE(manager->ContainsItem(&pad));
    std::vector<int> chunks;
    for (int call = 0; call < 100 && completions == 0; ++call) {
        const int before = model.PricePurchase;
        pad.FirePlayerOnItem();
        chunks.push_back(before - model.PricePurchase);
        // Purse and residue move together: what left the purse is what the place has been paid.
        EXPECT_EQ(Purse() - model.PricePurchase, 1000 - 300);
        // Compared only while payment is going on, because completion deletes the key. After the
        // first chunk both sides are 300 - 37 = 263.
        if (completions == 0) EXPECT_EQ(SavedResidue("Area2"), model.PricePurchase);
    }
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(chunks.front(), 37); // 300 / 8
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model.PricePurchase, 0);
    EXPECT_EQ(Purse(), 700);
    EXPECT_EQ(coins, static_cast<int>(chunks.size()));
    EXPECT_EQ(SavedResidue("Area2"), -1); // deleted
    EXPECT_FALSE(manager->ContainsItem(&pad));
    pad.FirePlayerOnItem(); // nothing more to pay
    EXPECT_EQ(Purse(), 700);
    EXPECT_EQ(completions, 1);
}

// fullPrice is the price when the step begins and remaining the price at the moment of the call;
// the 2 % rule needs both.
struct ChunkCase {
    const char* name;
    int purse, remaining, fullPrice;
    int chunk;
    bool completes;
};

TEST_F(PaymentStepTest, EachCallPaysTheChunkOfTheRule) {
    // The divisor follows the amount left: 1200 / 7 = 171, 6000 / 6 = 1000, 20000 / 5 = 4000. A
    // purse smaller than the amount left is divided in its place, so 30 against 900 pays 30 / 8 =
    // 3. Divisions drop the fraction.
    const ChunkCase cases[] = {{"up to 5000 left: a seventh", 1500, 1200, 1200, 171, false},
                               {"a small purse: an eighth of it", 30, 900, 1000, 3, false},
                               {"the last 2 % at once", 5, 3, 10000, 3, true},
                               {"a purse below the divisor goes whole", 4, 900, 900, 4, false},
                               {"above 10000 left: a fifth", 100000, 20000, 20000, 4000, false},
                               {"up to 10000 left: a sixth", 100000, 6000, 6000, 1000, false}};
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPurse(c.purse);
        completions = 0;
        model.PriceUpdate = c.fullPrice;
        Start(PaymentStep::PriceKind::Update, "Reception");
        // Lowered only after Begin, so the step has already taken fullPrice as its starting price
        // and the call looks like one from the middle of a payment.
        model.PriceUpdate = c.remaining;
        pad.FirePlayerOnItem();
        EXPECT_EQ(c.remaining - model.PriceUpdate, c.chunk);
        EXPECT_EQ(Purse(), c.purse - c.chunk);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        // The cases share one pad, so each step is ended before the next one listens to it.
        step->End();
    }
}

TEST_F(PaymentStepTest, AReceptionLevelOfOneThousandShrinksItsChunksAndEndsInOneStep) {
    SetPurse(5000);
    model.PriceUpdate = 1000;
    Start(PaymentStep::PriceKind::Update, "Reception");
    std::vector<int> chunks;
    while (completions == 0 && chunks.size() < 100) {
        const int before = model.PriceUpdate;
        pad.FirePlayerOnItem();
        chunks.push_back(before - model.PriceUpdate);
    }
    ASSERT_GE(chunks.size(), 4u);
    // Each chunk is an eighth of what is left, rounded down: 1000 / 8 = 125, 875 / 8 = 109, 766 /
    // 8 = 95.
    EXPECT_EQ((std::vector<int>{chunks[0], chunks[1], chunks[2]}), (std::vector<int>{125, 109, 95}));
    // The threshold is 1000 / 50 = 20, so once fewer than 20 are left they go together.
    EXPECT_LT(chunks.back(), 20); // the rest, in one step
    EXPECT_EQ(Purse(), 4000);
}

struct IdleCase {
    const char* name;
    int purse;
    bool hold;
    bool allowed;
};

TEST_F(PaymentStepTest, TakesNothingWithAnEmptyPurseAHoldingWindowOrAFailedRule) {
    const IdleCase cases[] = {{"empty purse", 0, false, true},
                              {"negative purse", -5, false, true},
                              {"window holds progress", 500, true, true},
                              {"upgrade rule fails", 500, false, false}};
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPurse(c.purse);
        manager->IsPanelHoldProgress = c.hold;
        model.PriceUpdate = 200;
        // Copied so that the lambda holds its own value: the step that receives it lives on after
        // this loop iteration.
        const bool allowed = c.allowed;
        Start(PaymentStep::PriceKind::Update, PaymentStep::UpdateResidueName("Room3"), [allowed] { return allowed; });
        pad.FirePlayerOnItem();
        EXPECT_EQ(model.PriceUpdate, 200);
        EXPECT_EQ(Purse(), c.purse);
        EXPECT_EQ(coins, 0);
        EXPECT_EQ(SavedResidue("Room3Update"), -1);
        step->End();
    }
}

// With nothing left to pay, Begin itself completes: the callback runs without a pad call, the pad
// is not registered, the stored residue of 0 is deleted and the purse stays whole.
TEST_F(PaymentStepTest, APriceAlreadyPaidCompletesAtOnceWithoutThePad) {
    SetPurse(100);
    model.PricePurchase = 0;
    Engine::PlayerPrefs::SetInt(account + "_UnlockResidue1Bar", 0);
    Start(PaymentStep::PriceKind::Purchase, "Bar");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->ContainsItem(&pad));
    EXPECT_EQ(SavedResidue("Bar"), -1);
    EXPECT_EQ(Purse(), 100);
}

TEST_F(PaymentStepTest, TheLastTwoPercentGoesAtOnceAndAPoorPlayerPaysHisWholePurse) {
    // Price 10000 started, 3 left: 10000 / 50 exceeds 3, so one chunk of 3 completes it.
    SetPurse(5);
    model.PricePurchase = 10000;
    Start(PaymentStep::PriceKind::Purchase, "Room1");
    model.PricePurchase = 3;
    pad.FirePlayerOnItem();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Purse(), 2);
    // A purse of 4 against 900 left: the divisor 8 is not below 4, the whole purse goes.
    SetPurse(4);
    model.PricePurchase = 900;
    Start(PaymentStep::PriceKind::Purchase, "Room2");
    pad.FirePlayerOnItem();
    // An eighth of 4 is 0 in whole numbers, and a chunk of 0 would never bring the price down;
    // paying the whole purse avoids that.
    EXPECT_EQ(model.PricePurchase, 896);
    EXPECT_EQ(Purse(), 0);
}

TEST_F(PaymentStepTest, EndingTheStateWithdrawsThePadAndStopsPaying) {
    SetPurse(1000);
    model.PricePurchase = 300;
    Start(PaymentStep::PriceKind::Purchase, "Area2");
    step->End();
    EXPECT_FALSE(manager->ContainsItem(&pad));
    // Ending must undo both ties, the pad's place in the manager and the step's listener on the
    // pad. The call below would otherwise still take money.
    EXPECT_EQ(pad.PLAYER_ON_ITEM.Count(), 0u);
    pad.FirePlayerOnItem();
    EXPECT_EQ(Purse(), 1000);
}

// The callback runs while the chunk's commit scope is open, so preferences it writes are committed
// together with the purse and residue. A price of 5 is below the divisor 8 and therefore goes in a
// single call.
TEST_F(PaymentStepTest, TheLastChunkAndThePurchaseItCompletesAreOneCommit) {
    SetPurse(1000);
    model.PricePurchase = 5;
    bool insideTheChunksCommit = false;
    step = std::make_unique<PaymentStep>(*manager, model, pad, "Room4", PaymentStep::PriceKind::Purchase,
                                         Engine::Ref<Engine::Transform>());
    step->Begin([&] { insideTheChunksCommit = Engine::PrefsCommitScope::IsOpen(); });
    pad.FirePlayerOnItem();
    EXPECT_TRUE(insideTheChunksCommit);
    EXPECT_FALSE(Engine::PrefsCommitScope::IsOpen());
}

TEST_F(PaymentStepTest, AnUpgradeStepGoesOnPayingTheNextLevelWithTheFirstFullPrice) {
    SetPurse(100000);
    model.PriceUpdate = 10;
    step = std::make_unique<PaymentStep>(*manager, model, pad, "Room5Update", PaymentStep::PriceKind::Update,
                                         Engine::Ref<Engine::Transform>());
    // The upgrade state registers the pad by its own rule; the step only listens.
    step->Begin([this] { ++completions, model.PriceUpdate = 4000; }, {},
                PaymentStep::AtZero::CompleteAndContinue, PaymentStep::Registration::ListenOnly);
    // With ListenOnly the step leaves the manager alone but still hears the pad, as the payments
    // below show.
    EXPECT_FALSE(manager->ContainsItem(&pad));
    pad.FirePlayerOnItem(); // 10 / 8 = 1
    while (completions == 0)
        pad.FirePlayerOnItem();
    EXPECT_EQ(SavedResidue("Room5Update"), -1);
    EXPECT_TRUE(step->IsActive());
    // Price() stays at the first level's 10 although the callback has raised the model to 4000.
    // The next chunk is 4000 / 7 = 571, which leaves 3429 under the same residue name that was
    // deleted a moment ago.
    EXPECT_EQ(step->Price(), 10);
    // 10 / 50 is not above 4000: the divisor by size (7 up to 5000).
    pad.FirePlayerOnItem();
    EXPECT_EQ(model.PriceUpdate, 4000 - 4000 / 7);
    EXPECT_EQ(SavedResidue("Room5Update"), 4000 - 4000 / 7);
}

// KeepResidue saves the 0 instead of deleting the key and leaves the pad registered. Another pad
// call must then neither take money nor complete a second time: the purse stays at 1000 - 6 = 994.
TEST_F(PaymentStepTest, AnAreaKeepsItsResidueAtZeroUntilItsGoodsAreIn) {
    SetPurse(1000);
    model.PricePurchase = 6;
    step = std::make_unique<PaymentStep>(*manager, model, pad, "Area3", PaymentStep::PriceKind::Purchase,
                                         Engine::Ref<Engine::Transform>());
    step->Begin([this] { ++completions; }, {}, PaymentStep::AtZero::KeepResidue);
    pad.FirePlayerOnItem();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SavedResidue("Area3"), 0);
    EXPECT_TRUE(manager->ContainsItem(&pad));
    pad.FirePlayerOnItem(); // nothing left to pay
    EXPECT_EQ(Purse(), 994);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Game::Testing
