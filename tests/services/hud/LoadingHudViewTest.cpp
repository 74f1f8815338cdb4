/*
 * Checks the loading window's view on its own, for its percentage text, tip and optional hint, and
 * then once through the HUD manager. Every test gets a new view from the fixture, so changes to
 * its widgets do not carry over. The tip is kept in the view apart from its label, which is why it
 * outlives both an overwritten label and a closed window.
 */
#include "services/hud/LoadingHudView.h"

#include <gtest/gtest.h>

#include "services/hud/LoadingHudMediator.h"
#include "tests/services/hud/LaunchWindowsFixture.h"

namespace Game::Testing {
namespace {

using Game::UI::Hud::LoadingHudMediator;

// What the bar's percentage reads for a progress (a 32-bit float, as the sequence passes it).
struct PercentCase {
    float progress;
    const char* text;
};

const PercentCase kPercentCases[] = {
    {0.0f, "0%"},    {0.1f, "10%"},   {0.125f, "12%"},  // a half rounds to the even neighbour
    {0.375f, "38%"}, {0.625f, "62%"}, {0.135f, "14%"},  // 0.135f is just above a half
    {0.005f, "0%"},  {0.015f, "1%"},  {0.29f, "29%"},   // not "28.999999999999996%"
    {0.57f, "57%"},  {0.9f, "90%"},   {0.999f, "100%"}, // rounds up to a whole bar
    {1.0f, "100%"},  {0.3f, "30%"},   {0.7f, "70%"},
};

class LoadingHudViewTest : public LaunchWindowsFixture {};

TEST_F(LoadingHudViewTest, PercentageTextRoundsHalvesToEvenAtTwoDecimals) {
    for (const PercentCase& c : kPercentCases) {
        loading->SetLoadProgress(c.progress);
        EXPECT_EQ(loading->_fillBarImageText->text, c.text) << "progress " << c.progress;
        // The bar takes the unrounded value: at 0.999 the text already says 100% while the fill
        // stays at 0.999.
        EXPECT_FLOAT_EQ(loading->_fillBarImage->fillAmount(), c.progress);
    }
}

TEST_F(LoadingHudViewTest, TipStartsAsTheDefaultAndIsShownAgainWithEveryProgress) {
    EXPECT_EQ(loading->Msg(), "正在加载,请稍后...");
    loading->SetLoadProgress(0.1f);
    EXPECT_EQ(loading->_loadingTipText->text, "正在加载,请稍后...");

    loading->SetLoadProgressText("正在登录...");
    EXPECT_EQ(loading->_loadingTipText->text, "正在登录...");
    // Spoils the label but not the stored tip, so the old text can return only if SetLoadProgress
    // writes the tip again.
    loading->_loadingTipText->text = "something else";
    loading->SetLoadProgress(1.0f);
    EXPECT_EQ(loading->_fillBarImageText->text, "100%");
    EXPECT_EQ(loading->_loadingTipText->text, "正在登录...") << "the last tip comes back";
}

TEST_F(LoadingHudViewTest, HintShowsAndHidesAndMayBeAbsent) {
    loading->SetHintActive(false);
    EXPECT_FALSE(loading->_hint->activeSelf());
    loading->SetHintActive(true);
    EXPECT_TRUE(loading->_hint->activeSelf());

    // A view without a hint object has to accept the call and do nothing.
    loading->_hint = nullptr;
    EXPECT_NO_THROW(loading->SetHintActive(false));
}

TEST_F(LoadingHudViewTest, WindowOpensAndClosesTheViewAndKeepsItsTip) {
    LoadingHudMediator* window = hudManager.ShowAdditional<LoadingHudMediator>();
    ASSERT_NE(window, nullptr);
    // The window works on the fixture's own view, so the checks below can read it directly.
    EXPECT_EQ(window->View(), loading.Get());
    EXPECT_TRUE(loading->IsActive());
    // Set through the first opening and read after the second, with a close in between.
    window->View()->SetLoadProgressText("连接中");

    hudManager.HideAdditional<LoadingHudMediator>();
    EXPECT_FALSE(loading->IsActive());
    EXPECT_FALSE(hudManager.IsAdditionalHud<LoadingHudMediator>());

    hudManager.ShowAdditional<LoadingHudMediator>();
    EXPECT_EQ(loading->Msg(), "连接中") << "the view keeps its tip between openings";
}

} // namespace
} // namespace Game::Testing
