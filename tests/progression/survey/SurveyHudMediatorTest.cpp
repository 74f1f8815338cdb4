// The survey on its shipped template, over a level on a fresh hub: which question a bought room
// asks, the answers' toggles (one at a time or several), and what confirming pays and keeps.
#include "progression/survey/SurveyHudMediator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/EventManager.h"
#include "progression/survey/SurveyWindow.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/ComAwardHudView.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::ComAwardHudMediator;
using UI::Hud::SurveyHudMediator;
using UI::Hud::SurveyHudView;

// The last letters of the answers' object names. Loops walk it by pointer up to the closing zero,
// so they visit A, B, C and D in the order of ReadAnswers.
constexpr const char* kLetters = "ABCD";

// Puts the survey and award windows over a started level with three known questions. Tests open a
// question through the hub, press the shared view's controls, then read the mediator, the model in
// memory or a model loaded afresh from the save.
class SurveyHudTest : public PlayWindowFixture {
protected:
    SurveyHudTest() {
        Level::Interface::RegisterInterfaceComponents();
        UI::Hud::RegisterSurveyWindow();
        view = AddWindow<SurveyHudView>("SurveyHud");
        AddWindow<UI::Hud::ComAwardHudView>("ComAwardHud");
        // Room 1103 of hotel 1 asks question 1 (one answer of two), then question 2 (several of
        // four); room 1104 asks question 3 only in hotel 2.
        LoadRows<Config::l_SurveyConfig>({
            {{"Id", "1"}, {"Question", "Where from?"}, {"AnswerA", "friends"}, {"AnswerB", "store"},
             {"AnswerC", ""}, {"AnswerD", ""}, {"IsMultiple", "0"}, {"AwardCode", "Pearl"}, {"AwardCount", "5"}, {"PreHotel", "1"},
             {"PreRoom", "1103"}},
            {{"Id", "2"}, {"Question", "What do you like?"}, {"AnswerA", "rooms"}, {"AnswerB", "staff"},
             {"AnswerC", "guests"}, {"AnswerD", "cash"}, {"IsMultiple", "1"}, {"AwardCode", "Pearl"},
             {"AwardCount", "10"}, {"PreHotel", "1"}, {"PreRoom", "1103"}},
            {{"Id", "3"}, {"Question", "Second hotel?"}, {"AnswerA", "yes"}, {"AnswerB", ""},
             {"AnswerC", ""}, {"AnswerD", ""}, {"AwardCode", "Pearl"},
             {"AwardCount", "1"}, {"PreHotel", "2"}, {"PreRoom", "1104"}},
        });
        // The level starts last, once the windows and the question rows are in place.
        StartLevel();
    }
    // The question table is static and would outlive the fixture, so its rows are cleared for the
    // next test. This body runs before the members and the base are destroyed, so the windows
    // close while view still holds its reference.
    ~SurveyHudTest() override {
        hudManager.ClearAdditional();
        Config::l_SurveyConfig::Clear();
    }

    SurveyHudMediator* Survey() const { return Find<SurveyHudMediator>(); }
    ComAwardHudMediator* AwardWindow() const { return Find<ComAwardHudMediator>(); }
    // Gives the first open window of the type, or null. The search goes through a const manager,
    // and the const is taken off again because tests call handlers such as OnSureClick on the
    // result.
    template <class T> T* Find() const {
        for (int i = 0; i < hudManager.AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const T*>(hudManager.AdditionalAt(i))) return const_cast<T*>(window);
        return nullptr;
    }
    // Opens the question room 1103 asks, as the hub does after the purchase.
    SurveyHudMediator* AskRoom(int room = 1103) {
        // The result is whichever survey is open after the call, not proof that this call opened
        // it. If one was open already, that same window comes back, so a test that needs a fresh
        // question closes the old one first.
        Hub().RefActionBtn_Survey(room);
        return Survey();
    }
    // A finger on answer A..D: a click flips it unless it cannot be pressed.
    bool Tick(char letter) const {
        Engine::Ref<Engine::GameObject> answer = At(*view, std::string("Content/Answers/Answer") + letter);
        // False means the answer is missing or hidden and no click was sent. True says that the
        // click was sent, not that the state changed: clicking the one ticked answer of a single
        // choice gives true and leaves it ticked.
        if (!answer || !answer->activeInHierarchy()) return false;
        answer->GetComponent<Engine::Toggle>()->OnPointerClick({});
        return true;
    }
    // Reads the toggle without asking whether it is shown, so a tick left on a hidden answer is
    // still found. The answer object must exist in the template.
    bool Ticked(char letter) const {
        return At(*view, std::string("Content/Answers/Answer") + letter)->GetComponent<Engine::Toggle>()->isOn();
    }
    bool CanConfirm() const { return CanPress(*view, "Content/SureButton"); }

    Engine::Ref<SurveyHudView> view;
};

TEST_F(SurveyHudTest, ABoughtRoomAsksItsFirstUnansweredQuestionOfThisHotel) {
    EXPECT_EQ(AskRoom(1104), nullptr) << "that room asks only in hotel 2";
    EXPECT_EQ(AskRoom(1101), nullptr) << "a room without a question";
    ASSERT_NE(AskRoom(), nullptr);
    EXPECT_EQ(Survey()->SurveyConfig.Id, 1) << "the first of two rows for the room";
    // With question 1 marked as answered, the room would be due question 2. The count staying at 1
    // and the Id staying at 1 therefore show that the open window blocks the request, not that the
    // same question was picked twice.
    Model().SurveyList() = {1};
    AskRoom();
    EXPECT_EQ(hudManager.AdditionalCount(), 1) << "a room bought while a question is open asks nothing";
    EXPECT_EQ(Survey()->SurveyConfig.Id, 1);
    Model().SurveyList().clear();
    // An open survey would block the next request, so it has to go before the skipping of answered
    // questions can be checked.
    hudManager.ClearAdditional();

    Model().SurveyList() = {1};
    ASSERT_NE(AskRoom(), nullptr);
    EXPECT_EQ(Survey()->SurveyConfig.Id, 2) << "an answered question is skipped";
    hudManager.ClearAdditional();
    // Both rows of room 1103 in hotel 1 are answered now, so nothing is left to ask and no window
    // opens.
    Model().SurveyList() = {1, 2};
    EXPECT_EQ(AskRoom(), nullptr);
}

TEST_F(SurveyHudTest, TheQuestionShowsItsAnswersAndRewardWithNothingTickedAndConfirmShut) {
    // What the last opening left ticked is cleared.
    At(*view, "Content/Answers/AnswerC")->GetComponent<Engine::Toggle>()->SetIsOnWithoutNotify(true);
    ASSERT_NE(AskRoom(), nullptr);
    EXPECT_EQ(TextAt(*view, "Content/Question"), "Where from?");
    EXPECT_EQ(TextAt(*view, "Content/Answers/AnswerA/Label"), "friends");
    EXPECT_EQ(TextAt(*view, "Content/Answers/AnswerB/Label"), "store");
    EXPECT_FALSE(Shown(*view, "Content/Answers/AnswerC")) << "an empty answer hides";
    EXPECT_FALSE(Shown(*view, "Content/Answers/AnswerD"));
    // All four are read, the hidden C and D too. C was ticked by hand before the opening, so this
    // fails if only the visible answers are reset.
    for (const char* letter = kLetters; *letter != 0; ++letter) EXPECT_FALSE(Ticked(*letter)) << *letter;
    EXPECT_TRUE(Shown(*view, "Content/SureButton"));
    EXPECT_FALSE(CanConfirm());
    EXPECT_EQ(TextAt(*view, "Content/Award/Num"), "x5");
    EXPECT_EQ(At(*view, "Content/Award/Icon")->GetComponent<Engine::Image>()->sprite, "UITexture/Money/Diamond");
    // The list has four flags in the order A to D however many answers the question has, so hidden
    // ones still take their places.
    EXPECT_EQ(Survey()->ReadAnswers(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(SurveyHudTest, ASingleChoiceKeepsOneAnswerTicked) {
    ASSERT_NE(AskRoom(), nullptr);
    ASSERT_TRUE(Tick('A'));
    EXPECT_TRUE(CanConfirm());
    ASSERT_TRUE(Tick('B'));
    EXPECT_FALSE(Ticked('A')) << "the new answer takes the old one's place";
    EXPECT_TRUE(Ticked('B'));
    // A second click on the ticked answer would untick an ordinary toggle. Here it has to stay, or
    // a single choice could be left with no answer while confirm is open.
    ASSERT_TRUE(Tick('B'));
    EXPECT_TRUE(Ticked('B')) << "the one answer stays";
    EXPECT_TRUE(CanConfirm());
    EXPECT_FALSE(Tick('C')) << "a hidden answer cannot be ticked";
    EXPECT_EQ(Survey()->ReadAnswers(), (std::vector<bool>{false, true, false, false})) << "C and D sent as false";
    EXPECT_TRUE(Shown(*view, "Content/Answers/AnswerB/Checked"));
    EXPECT_FALSE(Shown(*view, "Content/Answers/AnswerA/Checked"));
}

TEST_F(SurveyHudTest, AMultipleChoiceTakesEveryAnswerAndUntickingTheLastShutsConfirm) {
    // Marking question 1 as answered moves room 1103 on to question 2, the one with IsMultiple set
    // and four answers filled in.
    Model().SurveyList() = {1};
    ASSERT_NE(AskRoom(), nullptr);
    for (const char* letter = kLetters; *letter != 0; ++letter) ASSERT_TRUE(Tick(*letter)) << *letter;
    EXPECT_EQ(Survey()->ReadAnswers(), (std::vector<bool>{true, true, true, true}));
    // Unticks from A to D, checking confirm before each click. Before D only D is still ticked and
    // confirm must be open; after D nothing is ticked and it must shut.
    for (const char* letter = kLetters; *letter != 0; ++letter) {
        EXPECT_TRUE(CanConfirm()) << "still one ticked before " << *letter;
        ASSERT_TRUE(Tick(*letter));
    }
    EXPECT_FALSE(CanConfirm());
    EXPECT_FALSE(Ticked('D'));
}

TEST_F(SurveyHudTest, ConfirmingThanksAndPaysOnceWithTheAnswerKeptThenTheAwardWindowShowsIt) {
    const int pearls = Model().Pearl();
    ASSERT_NE(AskRoom(), nullptr);
    ASSERT_TRUE(Tick('A'));
    ASSERT_TRUE(Press(*view, "Content/SureButton"));
    EXPECT_FALSE(Press(*view, "Content/SureButton")) << "one answer per question";
    // Calls the handler directly, past the button that no longer takes a press. The mediator
    // itself has to ignore the repeat, or there would be a second toast and 10 pearls instead of
    // 5.
    Survey()->OnSureClick();
    EXPECT_EQ(ToastLines(), (std::vector<std::string>{"感谢您的反馈!"}));
    EXPECT_EQ(Model().Pearl(), pearls + 5);
    // A second model is loaded from the save, so these checks see what was written and not what
    // the running model holds in memory.
    const auto saved = Domain::GameModel::Load(config);
    EXPECT_EQ(saved->Pearl(), pearls + 5) << "the reward is on disk";
    EXPECT_EQ(saved->SurveyList(), (std::vector<int>{1})) << "and the answered question with it";

    ComAwardHudMediator* award = AwardWindow();
    ASSERT_NE(award, nullptr) << "the award window shows what was paid";
    ASSERT_EQ(award->Awards.size(), 1u);
    EXPECT_EQ(award->Awards[0].AwardCode, Config::AwardType::Pearl);
    EXPECT_EQ(award->Awards[0].AwardCount, 5);
    EXPECT_EQ(award->Mode, UI::Hud::ComAwardMode::ShowOnly);
    award->OnSureClick();
    EXPECT_EQ(Model().Pearl(), pearls + 5) << "its confirm pays nothing more";

    EXPECT_NE(Survey(), nullptr) << "the survey slides away first";
    // Long enough for the closing slide to end. The room can be asked again only after that,
    // because a survey still on screen blocks the next one.
    RunSeconds(0.6f);
    EXPECT_EQ(Survey(), nullptr);
    ASSERT_NE(AskRoom(), nullptr) << "asked again, the room gives its next question";
    EXPECT_EQ(Survey()->SurveyConfig.Id, 2) << "the first is answered";
}

TEST_F(SurveyHudTest, ClosingWithoutAnAnswerOrByAnotherWindowSendsAndPaysNothing) {
    const int pearls = Model().Pearl();
    ASSERT_NE(AskRoom(), nullptr);
    ASSERT_TRUE(Tick('A'));
    ASSERT_TRUE(Press(*view, "Content/CloseButton"));
    // The result is ignored on purpose: the press may be refused or swallowed. What counts is
    // checked at the end, where no pearls, toast or kept answer may appear.
    Press(*view, "Content/SureButton"); // while it slides away: no answer is taken any more
    RunSeconds(0.6f);
    EXPECT_EQ(Survey(), nullptr);

    ASSERT_NE(AskRoom(), nullptr) << "the question is still to be asked";
    // A was ticked when the window closed, so this shows that an abandoned tick does not come back
    // with the same question.
    EXPECT_FALSE(Ticked('A'));
    // Stands in for another window opening: the survey is closed by this event alone, with no
    // press on its own buttons.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_UiPanelState, true);
    RunSeconds(0.6f);
    EXPECT_EQ(Survey(), nullptr) << "another window's opening closes it";
    // Covers both closings above, the close button with A ticked and the event with nothing
    // ticked.
    EXPECT_EQ(Model().Pearl(), pearls);
    EXPECT_TRUE(Model().SurveyList().empty());
    EXPECT_TRUE(ToastLines().empty());
    EXPECT_EQ(AwardWindow(), nullptr);
}

} // namespace
} // namespace Game::Testing
