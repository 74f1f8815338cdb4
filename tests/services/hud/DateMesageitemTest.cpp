/*
 * Drives the top bar through the event bus and reads back its texts, fill, icons and panels. A
 * date-message event carries the model to draw; cash gains then count up over several frames,
 * while losses and the other figures show at once. The bar listens only while enabled, so the
 * fixture sets its fields on an inactive object and enables it last. Frames are stepped by hand at
 * 60 per second, so 12 frames are 0.2 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "data/tables/progression/AwardType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "services/hud/DateMesageitem.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Utilities::MathUtil;
using UI::Hud::DateMesageitem;

// Creates a named child with a RectTransform and then the wanted component. The RectTransform goes
// on first because the bar's panels are moved through it.
template <class T> Engine::Ref<T> Child(Engine::GameObject& parent, const std::string& name) {
    Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform());
    child->AddComponent<Engine::RectTransform>();
    return child->AddComponent<T>();
}

// The bar on a running level, laid out the way a window holds it, enabled once its fields are set.
class DateMesageitemTest : public HubFixture {
protected:
    DateMesageitemTest() {
        StartLevel();
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("TopBar");
        // Kept inactive while the fields are filled: enabling starts the opening animation, which
        // needs the canvas groups and their positions.
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        bar = root->AddComponent<DateMesageitem>();
        bar->_cashText = Child<Engine::Text>(*root, "Cash");
        bar->_goldText = Child<Engine::Text>(*root, "Gold");
        bar->_diamondText = Child<Engine::Text>(*root, "Diamond");
        bar->_lvlNameText = Child<Engine::Text>(*root, "Name");
        bar->_lvlText = Child<Engine::Text>(*root, "Lvl");
        bar->_progressText = Child<Engine::Text>(*root, "Progress");
        bar->_progressFillImage = Child<Engine::Image>(*root, "Fill");
        bar->_cash = Child<Engine::Image>(*root, "CashIcon");
        bar->_gold = Child<Engine::Image>(*root, "GoldIcon");
        bar->_diamond = Child<Engine::Image>(*root, "DiamondIcon");
        // Each panel gets its own x, 0 to 40, and a common y of 50, so the opening test can tell
        // that the slide changes y alone and ends at the panel's own place.
        for (int i = 0; i < 5; ++i) {
            bar->canvasGroups.push_back(Child<Engine::CanvasGroup>(*root, "Group" + std::to_string(i)));
            bar->canvasGroups.back()->GetComponent<Engine::RectTransform>()->anchoredPosition = {10.0f * i, 50.0f};
        }
        // Ten levels and 20 stars per level: the progress text then reads as stars/20 until the
        // level reaches the maximum.
        bar->SetMaxLevels(10);
        bar->SetMaxProgress(20);
        root->SetActive(true);
    }

    // Sends a pointer to the live model, so a test sets the model first and then sends; setting a
    // value alone is not expected to redraw the bar.
    void Send() { Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, &Model()); }
    std::string Cash() const { return bar->_cashText->text; }
    // The cash texts shown, one per change, until the count-up ends.
    std::vector<std::string> CountUp() {
        std::vector<std::string> shown{Cash()};
        for (int frame = 0; frame < 600 && bar->IsCountingUp(); ++frame) {
            RunFrames(1);
            if (Cash() != shown.back()) shown.push_back(Cash());
        }
        return shown;
    }

    Engine::Ref<DateMesageitem> bar;
};

TEST_F(DateMesageitemTest, GainsCountUpInStepsOfTenBelowThreeHundredAndInThirtiethsAbove) {
    struct Case {
        int gain;
        int step;
    };
    // The cases sit on both sides of the change: 299 and 300 both give 10, since 300 / 30 = 10,
    // and 3000 / 30 = 100.
    for (const Case c : {Case{299, 10}, Case{300, 10}, Case{3000, 100}}) {
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(DateMesageitem::CountUpStep(c.gain), c.step);
        // Starts each case from 0, so the gain equals the new cash. Falling from the previous
        // case's amount is a loss and shows at once.
        Model().SetCash(0);
        Send();
        ASSERT_EQ(Cash(), MathUtil::NiceCash(0));
        Model().SetCash(c.gain);
        Send();
        EXPECT_TRUE(bar->IsCountingUp());
        const std::vector<std::string> shown = CountUp();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[1], MathUtil::NiceCash(c.step));
        EXPECT_EQ(shown[2], MathUtil::NiceCash(2 * c.step));
        EXPECT_EQ(shown.back(), MathUtil::NiceCash(c.gain));
        EXPECT_FALSE(bar->IsCountingUp());
        // Rounds up: a gain of 299 in tens takes (299 + 9) / 10 = 30 steps.
        const int steps = (c.gain + c.step - 1) / c.step;
        // The running figure may pass the gain by less than one step, 300 for a gain of 299, while
        // the text ends on the exact amount.
        EXPECT_GE(bar->loaclcash, c.gain);
        EXPECT_LT(bar->loaclcash, c.gain + c.step);
        EXPECT_LE(static_cast<int>(shown.size()), steps + 2); // the start, each step, the exact end
    }
}

TEST_F(DateMesageitemTest, ALossShowsAtOnceAndANewGainCountsOnFromTheShownFigure) {
    Model().SetCash(500);
    Send();
    // The first count must end, so that the loss is not mixed with a gain still under way.
    CountUp();
    Model().SetCash(200);
    Send();
    EXPECT_FALSE(bar->IsCountingUp());
    EXPECT_EQ(Cash(), MathUtil::NiceCash(200));
    EXPECT_EQ(bar->loaclcash, 200);

    Model().SetCash(3200);
    Send();
    // Stops partway through the climb from 200 to 3200; the two assertions below make sure the
    // figure is really in between.
    RunFrames(6);
    const int shownNow = bar->loaclcash;
    ASSERT_GT(shownNow, 200);
    ASSERT_LT(shownNow, 3200);
    Model().SetCash(9200);
    Send();
    const std::vector<std::string> shown = CountUp();
    // The new step is a thirtieth of what is left from the shown figure, not from the last target.
    // If 500 were shown, it would be (9200 - 500) / 30 = 290 and the next text would stand for
    // 790.
    EXPECT_EQ(shown[1], MathUtil::NiceCash(shownNow + (9200 - shownNow) / 30));
    EXPECT_EQ(shown.back(), MathUtil::NiceCash(9200));
}

TEST_F(DateMesageitemTest, RedrawsCurrenciesLevelAndStarsFromThePayload) {
    Model().SetPearl(12);
    Model().SetFamePlate(3456);
    Model().SaveStar(5);
    Send();
    EXPECT_EQ(bar->_diamondText->text, MathUtil::NiceCash(12));
    EXPECT_EQ(bar->_goldText->text, MathUtil::NiceCash(3456));
    EXPECT_EQ(bar->_lvlText->text, std::to_string(Model().LoadLvl(0)));
    EXPECT_EQ(bar->_lvlNameText->text, Hub().GetHotelName());
    // Read back from the model instead of assuming the 5 saved above, so the check follows
    // whatever the model reports as its star count.
    const int stars = Model().LoadStar(Config::StarType::None);
    EXPECT_EQ(bar->_progressText->text, std::to_string(stars) + "/20");
    EXPECT_FLOAT_EQ(bar->_progressFillImage->fillAmount(), stars / 20.0f);

    // With a maximum of 0 the fill must be 0 and not the result of a division by zero.
    bar->SetMaxProgress(0); // not set yet by the owning window
    Send();
    EXPECT_FLOAT_EQ(bar->_progressFillImage->fillAmount(), 0.0f);

    // Makes the current level the last one: the text changes to the word for highest and the fill
    // is full whatever the stars.
    bar->SetMaxLevels(Model().LoadLvl(0));
    Send();
    EXPECT_EQ(bar->_progressText->text, "最高");
    EXPECT_FLOAT_EQ(bar->_progressFillImage->fillAmount(), 1.0f);
}

TEST_F(DateMesageitemTest, OnlyTheLastLandedSpriteRedrawsFromTheLevelsModel) {
    Model().SetPearl(77);
    auto& bus = Events::EventManager::Instance();
    // Any payload but the final one leaves the bar alone, so the pearl text is still empty. No
    // model travels with this event; the bar takes it from the running level.
    bus.dispacthEvent(ConstConfig::Event_ListenCashTwen, std::string("one"));
    EXPECT_EQ(bar->_diamondText->text, "");
    bus.dispacthEvent(ConstConfig::Event_ListenCashTwen, std::string("all"));
    EXPECT_EQ(bar->_diamondText->text, MathUtil::NiceCash(77));
}

TEST_F(DateMesageitemTest, ALandedRewardPunchesItsCurrencyIconOnly) {
    auto& bus = Events::EventManager::Instance();
    // Returns the scale at the top of the punch and checks on the way that the icon is back at
    // exactly 1 after 42 frames, so punches do not add up.
    const auto scaleAfterPunch = [&](Config::AwardType type, const Engine::Ref<Engine::Image>& icon) {
        bus.dispacthEvent(ConstConfig::Event_DateMesageIconTween, type);
        RunFrames(12); // 0.2 s: the top of the punch
        const float top = icon->transform().localScale().x;
        RunFrames(30); // and back
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
        return top;
    };
    EXPECT_NEAR(scaleAfterPunch(Config::AwardType::Cash, bar->_cash), 1.5f, 0.05f);
    EXPECT_NEAR(scaleAfterPunch(Config::AwardType::Pearl, bar->_diamond), 1.5f, 0.05f);
    EXPECT_NEAR(scaleAfterPunch(Config::AwardType::FamePlate, bar->_gold), 1.5f, 0.05f);
    EXPECT_NEAR(scaleAfterPunch(Config::AwardType::Cash, bar->_cash), 1.5f, 0.05f); // kept for the next
    // Skins and rides have no icon on the bar, so none of the three may move.
    for (auto other : {Config::AwardType::Skin, Config::AwardType::Carrier}) {
        bus.dispacthEvent(ConstConfig::Event_DateMesageIconTween, other);
        RunFrames(12);
        for (const auto& icon : {bar->_cash, bar->_gold, bar->_diamond})
            EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
    }
}

TEST_F(DateMesageitemTest, OpensFadingInAndSlidingItsPanelsDownIntoPlace) {
    // Enabling has already put the panels in their start state: transparent and 200 above their
    // place, 50 + 200 = 250.
    EXPECT_FLOAT_EQ(bar->canvasGroups[0]->alpha, 0.0f);
    EXPECT_FLOAT_EQ(bar->canvasGroups[3]->GetComponent<Engine::RectTransform>()->anchoredPosition.y, 250.0f);
    RunFrames(45); // 0.75 s
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(bar->canvasGroups[i]->alpha, 1.0f);
        const auto position = bar->canvasGroups[i]->GetComponent<Engine::RectTransform>()->anchoredPosition;
        EXPECT_FLOAT_EQ(position.x, 10.0f * i);
        EXPECT_FLOAT_EQ(position.y, 50.0f);
    }
    // If the second opening took its target from a shifted position, the panels would end higher
    // than 50.
    bar->gameObject().SetActive(false);
    bar->gameObject().SetActive(true); // opens again from the same places
    RunFrames(45);
    EXPECT_FLOAT_EQ(bar->canvasGroups[2]->GetComponent<Engine::RectTransform>()->anchoredPosition.y, 50.0f);
}

TEST_F(DateMesageitemTest, ADisabledBarHearsNothingAndAnEnabledOneWaitsForTheFirstModel) {
    EXPECT_EQ(Cash(), ""); // enabling does not redraw
    bar->gameObject().SetActive(false);
    Model().SetCash(40);
    // The event goes out while the bar is disabled and is not kept for later: enabling again still
    // shows nothing until another one is sent.
    Send();
    EXPECT_EQ(Cash(), "");
    bar->gameObject().SetActive(true);
    EXPECT_EQ(Cash(), "");
    Send();
    // The first model counts as a gain from 0 to 40, so it counts up as well.
    EXPECT_TRUE(bar->IsCountingUp());
}

} // namespace
} // namespace Game::Testing
