/*
 * Checks the confirm dialog, a mediator template used here with string and int data, whose
 * instances all share the one view, affirm. A test opens a dialog, hands it data, callback and
 * texts through SetAffirmData, then presses a button; the callback gets the answer with the data,
 * and the dialog closes after that. Because the view is shared, its texts and Cancel button must
 * be set anew for each dialog, and a dialog opened while another is showing has to wait its turn.
 */
#include "services/hud/AffirmHudMediator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/services/hud/LaunchWindowsFixture.h"

namespace Game::Testing {
namespace {

using TextDialog = Game::UI::Hud::AffirmHudMediator<std::string>;
using NumberDialog = Game::UI::Hud::AffirmHudMediator<int>;

// Reads the texts and buttons straight from the shared view, so the helpers show whichever dialog
// holds it at the moment.
class AffirmHudTest : public LaunchWindowsFixture {
protected:
    std::string Title() const { return affirm->_titleText->text; }
    std::string Msg() const { return affirm->_msgText->text; }
    bool CancelShown() const { return affirm->_cancelButton->gameObject().activeSelf(); }
    // Invokes the click event directly, so a test can press even after the dialog has closed and
    // see whether anyone still listens.
    void PressAffirm() const { affirm->AffirmButton()->onClick.Invoke(); }
    void PressCancel() const { affirm->CancelButton()->onClick.Invoke(); }
};

TEST_F(AffirmHudTest, EveryOpeningStartsFromTheDefaultTexts) {
    TextDialog* dialog = hudManager.ShowAdditional<TextDialog>();
    // Empty texts stand for the defaults, so the title and message checked below come from the
    // dialog itself.
    dialog->SetAffirmData("", {}, false, "", "");
    EXPECT_EQ(Title(), "提示");
    EXPECT_EQ(Msg(), "确认购买吗?");
    EXPECT_TRUE(CancelShown());

    // A second call on the open dialog replaces its texts at once.
    dialog->SetAffirmData("", {}, false, "出售", "确认出售吗?");
    EXPECT_EQ(Title(), "出售");
    EXPECT_EQ(Msg(), "确认出售吗?");
    // Closes the dialog; otherwise the next one would wait behind it and the view would keep the
    // sale texts.
    PressAffirm();

    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("", {}, false, "", "");
    EXPECT_EQ(Title(), "提示") << "the next opening resets the texts";
    EXPECT_EQ(Msg(), "确认购买吗?");
}

TEST_F(AffirmHudTest, ConfirmOnlyHidesCancelUntilTheNextOrdinaryOpening) {
    std::vector<bool> answers;
    TextDialog* notice = hudManager.ShowAdditional<TextDialog>();
    // The third argument, true, leaves the player only the confirm button.
    notice->SetAffirmData(
        "", [&](bool affirmed, std::string) { answers.push_back(affirmed); }, true, "提示",
        "第一次进入游戏请开启网络！");
    EXPECT_FALSE(CancelShown());
    EXPECT_TRUE(notice->IsOnlyAffirm);
    EXPECT_EQ(Msg(), "第一次进入游戏请开启网络！");
    PressAffirm();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The view is the one whose Cancel was just hidden, so an ordinary opening has to show the
    // button again. The texts may be left out of the call.
    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("", {}, false);
    EXPECT_TRUE(CancelShown());
}

// Each button: the answer it gives, given before the dialog closes, with the caller's data.
struct ButtonCase {
    const char* name;
    bool pressAffirm;
    bool answer;
};

// Readable case names in the test list.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class AffirmButtonTest : public AffirmHudTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(AffirmButtonTest, AnswersWithTheDataThenCloses) {
    const ButtonCase& c = GetParam();
    struct Answer {
        bool affirmed;
        int data;
        // Taken inside the callback, the only moment that can show whether the answer comes before
        // the closing.
        bool openWhileAnswering;
    };
    std::vector<Answer> answers;
    NumberDialog* dialog = hudManager.ShowAdditional<NumberDialog>();
    // The data is passed through untouched: 42 goes in here and has to reach the callback with
    // either button.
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

    // If closing left the listeners in place, these two presses would add answers to the one
    // already recorded.
    PressAffirm();
    PressCancel();
    EXPECT_EQ(answers.size(), 1u) << "a closed dialog no longer listens to its buttons";
}

INSTANTIATE_TEST_SUITE_P(Buttons, AffirmButtonTest,
                         testing::Values(ButtonCase{"Confirm", true, true},
                                         ButtonCase{"Cancel", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AffirmHudTest, WithoutACallbackEitherButtonJustCloses) {
    // With an empty callback there is nobody to answer, and the press must still close the dialog.
    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("data", {}, false);
    PressCancel();
    EXPECT_FALSE(hudManager.IsAdditionalHud<TextDialog>());
    EXPECT_FALSE(affirm->IsActive());
}

// Two callers ask at once (a sale confirmation, then a skin purchase): the second waits until
// the first is answered, then shows its own texts; one press answers one dialog.
TEST_F(AffirmHudTest, ASecondDialogWaitsForTheFirstAndOnePressAnswersOne) {
    std::vector<std::string> answers;
    // Made before the dialogs open, so that it catches the entries written as each one appears.
    Engine::LogCapture log;
    TextDialog* first = hudManager.ShowAdditional<TextDialog>();
    first->SetAffirmData(
        "sale", [&](bool affirmed, std::string data) { answers.push_back(data + (affirmed ? "+" : "-")); }, false,
        "出售", "确认出售吗?");
    NumberDialog* second = hudManager.ShowAdditional<NumberDialog>();
    // Called while the first dialog is showing, so the data, texts and confirm-only setting must
    // be kept for later without touching the view.
    second->SetAffirmData(
        7, [&](bool affirmed, int data) { answers.push_back(std::to_string(data) + (affirmed ? "+" : "-")); },
        true, "购买", "确认购买皮肤吗?");
    EXPECT_EQ(Msg(), "确认出售吗?") << "the first dialog keeps the view";
    EXPECT_TRUE(CancelShown());

    // This one press answers the sale with "-", closes it and hands the view to the second dialog.
    // It must not count as an answer to the second as well, so the list holds just "sale-".
    PressCancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"sale-"}));
    EXPECT_FALSE(hudManager.IsAdditionalHud<TextDialog>());
    ASSERT_TRUE(hudManager.IsAdditionalHud<NumberDialog>());
    EXPECT_TRUE(affirm->IsActive());
    EXPECT_EQ(Title(), "购买");
    EXPECT_EQ(Msg(), "确认购买皮肤吗?");
    // The waiting dialog was confirm-only, and that setting takes effect now that it has the view.
    EXPECT_FALSE(CancelShown());

    PressAffirm();
    EXPECT_EQ(answers, (std::vector<std::string>{"sale-", "7+"}));
    EXPECT_FALSE(hudManager.IsAdditionalHud<NumberDialog>());
    EXPECT_FALSE(affirm->IsActive());
    // A headless run's log shows each dialog as it appears.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "dialog: 出售: 确认出售吗?"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "dialog: 购买: 确认购买皮肤吗?"));
}

// Two dialogs of one kind: the first press answers the first only.
TEST_F(AffirmHudTest, TwoDialogsOfOneKindAreAnsweredOneAtATime) {
    std::vector<std::string> answers;
    const auto record = [&](bool affirmed, std::string data) { answers.push_back(data + (affirmed ? "+" : "-")); };
    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("a", record, false);
    // The second request must not overwrite the data "a" of the dialog that is showing, although
    // both have the same type.
    hudManager.ShowAdditional<TextDialog>()->SetAffirmData("b", record, false);
    PressAffirm();
    EXPECT_EQ(answers, (std::vector<std::string>{"a+"}));
    // The check goes by type, so it stays true until the second dialog is answered too.
    ASSERT_TRUE(hudManager.IsAdditionalHud<TextDialog>());
    PressCancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"a+", "b-"}));
    EXPECT_FALSE(hudManager.IsAdditionalHud<TextDialog>());
}

} // namespace
} // namespace Game::Testing
