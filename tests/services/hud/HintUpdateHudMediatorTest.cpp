/*
 * Runs the update prompt against a content service and a scene load that the test answers by hand.
 * A press on update sends a download request; each report the test makes then goes straight into
 * the prompt, which logs it, shows it and, on success, closes and loads the scene of its key.
 * Scene loads are recorded and not carried out, so the order of closing and loading can be
 * checked.
 */
#include "services/hud/HintUpdateHudMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "tests/services/hud/ContentServiceDouble.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::HintUpdateHudMediator;
using UI::Hud::HintUpdateHudView;

class HintUpdateHudTest : public PlayWindowFixture {
protected:
    HintUpdateHudTest() {
        view = AddWindow<HintUpdateHudView>("HintUpdateHud");
        // The service goes into the context before the level starts and before a prompt is opened,
        // so the prompt finds the double there.
        context.InstallByType<Content::IContentService>(service);
        StartLevel();
        // The prompt's reports are logged at error level, so collecting errors alone gives exact
        // lists to compare.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~HintUpdateHudTest() override {
        // The sink captures this fixture, so the earlier one goes back before the members it
        // writes to are destroyed.
        Engine::Log::SetSink(previousSink);
        hudManager.ClearAdditional();
    }

    // Opens the prompt for a key over a scene load the test finishes itself.
    HintUpdateHudMediator* Open(const std::string& key = "2") {
        HintUpdateHudMediator* prompt = hudManager.ShowAdditional<HintUpdateHudMediator>(key);
        // Replaces the scene loader after opening but before any press, so a load only notes its
        // key and leaves an operation for the test to complete.
        prompt->LoadScene = [this](const std::string& loadKey) {
            loads.push_back(loadKey);
            operation = std::make_shared<Engine::AsyncOperation>();
            return operation;
        };
        return prompt;
    }
    bool IsOpen() const { return hudManager.IsAdditionalHud<HintUpdateHudMediator>(); }
    std::string Message() const { return TextAt(*view, "Panel/Message"); }
    bool FillShown() const { return Shown(*view, "Panel/Bar/Fill"); }
    float Fill() const { return view->_imgSlider->fillAmount(); }

    ContentServiceDouble service;
    Engine::Ref<HintUpdateHudView> view;
    std::vector<std::string> loads;
    std::shared_ptr<Engine::AsyncOperation> operation;
    std::vector<std::string> errors;
    Engine::Log::Sink previousSink;
};

TEST_F(HintUpdateHudTest, OpeningShowsTheTitleAnEmptyMessageAndAHiddenEmptyFill) {
    Open();
    EXPECT_EQ(TextAt(*view, "Panel/Title"), "更新提示");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(FillShown());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(CanPress(*view, "Panel/UpdateButton"));
    EXPECT_TRUE(CanPress(*view, "Panel/CloseButton"));
}

TEST_F(HintUpdateHudTest, ADownloadShowsItsProgressLogsEachReportAndLoadsTheSceneOfTheKey) {
    Open("2");
    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    ASSERT_EQ(service.downloads.size(), 1u);
    EXPECT_EQ(service.downloads[0].handle, std::vector<std::string>{"2"});

    service.Progress("25/100", 0.25f);
    EXPECT_EQ(Message(), "25/100");
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    // The fill amount already follows the report, but the image itself stays hidden until the
    // download is full.
    EXPECT_FALSE(FillShown());
    EXPECT_EQ(errors, (std::vector<std::string>{"下载内容进度：25/100", "下载的进度：0.25", "下载的isrequest：False"}));

    // A full report is not yet a finished one: its first flag is still false, so the prompt stays
    // open and loads nothing until Succeed sends true.
    service.Progress("100/100", 1.0f);
    EXPECT_EQ(Message(), "") << "a full download clears the message";
    EXPECT_TRUE(FillShown());
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(loads.empty());

    // Cleared so that the next list holds the three lines of the success report alone.
    errors.clear();
    service.Succeed();
    EXPECT_EQ(errors, (std::vector<std::string>{"下载内容进度：100/100", "下载的进度：1", "下载的isrequest：True"}));
    EXPECT_FALSE(IsOpen()) << "the prompt closes before the scene loads";
    EXPECT_EQ(loads, std::vector<std::string>{"2"});

    errors.clear();
    // The end-of-load line is logged when the operation completes, after the prompt has already
    // closed.
    operation->Complete(true);
    EXPECT_EQ(errors, std::vector<std::string>{"场景-2-加载结束"});
}

TEST_F(HintUpdateHudTest, ADownloadDoneInOneFrameStillLoadsTheScene) {
    Open("3");
    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    // No progress report comes first, so success must not depend on an earlier one.
    service.Succeed();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(loads, std::vector<std::string>{"3"});
}

TEST_F(HintUpdateHudTest, PressesDuringADownloadAreIgnoredSoTheSceneLoadsOnce) {
    Open();
    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    service.Progress("10/100", 0.1f);
    // The results of these presses are not asserted; what matters is that neither sends a request
    // nor closes the prompt.
    Press(*view, "Panel/UpdateButton");
    Press(*view, "Panel/CloseButton");
    EXPECT_EQ(service.downloads.size(), 1u) << "no second request";
    EXPECT_TRUE(IsOpen()) << "closing waits for the download";

    service.Succeed();
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(HintUpdateHudTest, AFailedDownloadLoadsNothingAndTheUpdateCanBePressedAgain) {
    Open();
    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    service.Progress("40/100", 0.4f);
    // A failure differs from progress in its second flag: both are unfinished, but this one is
    // false. It ends the download, so the button works again.
    service.Fail();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Message(), "40/100") << "the last report stays shown";

    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    // The failed request stays in the list, so the retry is the second entry, and Succeed answers
    // the latest.
    EXPECT_EQ(service.downloads.size(), 2u);
    service.Succeed();
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(HintUpdateHudTest, ClosingLoadsNothingAndAReportArrivingLaterIsIgnored) {
    Open();
    ASSERT_TRUE(Press(*view, "Panel/CloseButton"));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(service.downloads.empty());
    EXPECT_TRUE(loads.empty());

    // A download answered after the prompt was taken down another way shows and loads nothing.
    Open();
    ASSERT_TRUE(Press(*view, "Panel/UpdateButton"));
    // Takes the prompt down while the service still holds the request's callback; calling it
    // afterwards must have no effect.
    hudManager.ClearAdditional();
    errors.clear();
    service.Succeed();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(loads.empty());
}

} // namespace
} // namespace Game::Testing
