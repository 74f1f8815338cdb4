#include "services/hud/AffirmHudMediator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/services/hud/LaunchWindowsFixture.h"

namespace Game::Testing {
namespace {

using TextDialog = Game::UI::Hud::AffirmHudMediator<std::string>;
using NumberDialog = Game::UI::Hud::AffirmHudMediator<int>;

class AffirmHudTest : public LaunchWindowsFixture {
protected:
    std::string Title() const { return affirm->_titleText->text; }
    std::string Msg() const { return affirm->_msgText->text; }
    bool CancelShown() const { return affirm->_cancelButton->gameObject().activeSelf(); }
    void PressAffirm() const { affirm->AffirmButton()->onClick.Invoke(); }
    void PressCancel() const { affirm->CancelButton()->onClick.Invoke(); }
};

TEST_F(AffirmHudTest, EveryOpeningStartsFromTheDefaultTexts) {
    TextDialog* dialog = hudManager.ShowAdditional<TextDialog>();
    dialog->SetAffirmData("", {}, false, "", "");
    EXPECT_EQ(Title(), "提示");
    EXPECT_EQ(Msg(), "确认购买吗?");
    EXPECT_TRUE(CancelShown());

    dialog->SetAffirmData("", {}, false, "出售", "确认出售吗?");
    EXPECT_EQ(Title(), "出售");
    EXPECT_EQ(Msg(), "确认出售吗?");
    PressAffirm();

    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("", {}, false, "", "");
    EXPECT_EQ(Title(), "提示") << "the next opening resets the texts";
    EXPECT_EQ(Msg(), "确认购买吗?");
}

TEST_F(AffirmHudTest, ConfirmOnlyHidesCancelUntilTheNextOrdinaryOpening) {
    std::vector<bool> answers;
    TextDialog* notice = hudManager.ShowAdditional<TextDialog>();
    notice->SetAffirmData(
        "", [&](bool affirmed, std::string) { answers.push_back(affirmed); }, true, "提示",
        "第一次进入游戏请开启网络！");
    EXPECT_FALSE(CancelShown());
    EXPECT_TRUE(notice->IsOnlyAffirm);
    EXPECT_EQ(Msg(), "第一次进入游戏请开启网络！");
    PressAffirm();
    EXPECT_EQ(answers, std::vector<bool>{true});

    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("", {}, false);
    EXPECT_TRUE(CancelShown());
}

// Each button: the answer it gives, given before the dialog closes, with the caller's data.
struct ButtonCase {
    const char* name;
    bool pressAffirm;
    bool answer;
};

class AffirmButtonTest : public AffirmHudTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(AffirmButtonTest, AnswersWithTheDataThenCloses) {
    const ButtonCase& c = GetParam();
    struct Answer {
        bool affirmed;
        int data;
        bool openWhileAnswering;
    };
    std::vector<Answer> answers;
    NumberDialog* dialog = hudManager.ShowAdditional<NumberDialog>();
    dialog->SetAffirmData(
        42,
        [&](bool affirmed, int data) {
            answers.push_back({affirmed, data, hudManager.IsAdditionalHud<NumberDialog>()});
        },
        false);

    c.pressAffirm ? PressAffirm() : PressCancel();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].affirmed, c.answer);
    EXPECT_EQ(answers[0].data, 42);
    EXPECT_TRUE(answers[0].openWhileAnswering) << "the answer comes before the dialog closes";
    EXPECT_FALSE(hudManager.IsAdditionalHud<NumberDialog>());
    EXPECT_FALSE(affirm->IsActive());

    PressAffirm();
    PressCancel();
    EXPECT_EQ(answers.size(), 1u) << "a closed dialog no longer listens to its buttons";
}

INSTANTIATE_TEST_SUITE_P(Buttons, AffirmButtonTest,
                         testing::Values(ButtonCase{"Confirm", true, true},
                                         ButtonCase{"Cancel", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AffirmHudTest, WithoutACallbackEitherButtonJustCloses) {
    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("data", {}, false);
    PressCancel();
    EXPECT_FALSE(hudManager.IsAdditionalHud<TextDialog>());
    EXPECT_FALSE(affirm->IsActive());
}

} // namespace
} // namespace Game::Testing
