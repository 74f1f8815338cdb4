/*
 * Checks how a view derived from BaseHudWithModel follows an observable model when the model is
 * assigned, replaced, cleared or destroyed, and when the view itself is destroyed. The test view
 * writes a line for each model hook it receives, so a test compares both the order of the calls
 * and the value the model held at that moment. Views come from the fixture, which hands them the
 * log before a model is assigned, because the hooks write to it without a null check.
 */
#include "framework/ui/BaseHudWithModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/Observable.h"

namespace Game::UI::Hud {
namespace {

using Log = std::vector<std::string>;

class CounterModel : public ::Core::Observable {
public:
    int value = 0;
};

class CounterView : public BaseHudWithModel<CounterModel> {
public:
    Log* log = nullptr;
    std::string name;
    void OnEnable() override {}
    void OnDisable() override {}

protected:
    void OnApplyModel(CounterModel* model) override { log->push_back(name + " apply " + Describe(model)); }
    void OnModelChanged(CounterModel* model) override { log->push_back(name + " draw " + Describe(model)); }

private:
    static std::string Describe(CounterModel* model) { return model ? std::to_string(model->value) : "none"; }
};

class BaseHudWithModelTest : public ::testing::Test {
protected:
    Engine::Ref<CounterView> MakeView(const std::string& name) {
        Engine::Ref<CounterView> view = Engine::GameObject::Create(name)->AddComponent<CounterView>();
        // The log is set only after AddComponent returns, so nothing that runs while the component
        // is added may write to it; the empty OnEnable respects that.
        view->log = &log;
        view->name = name;
        return view;
    }
    // Models outlive the views, as their controllers make sure.
    CounterModel model, first, second;
    Engine::World world;
    Log log;
};

TEST_F(BaseHudWithModelTest, WritingAModelObservesAndDrawsAtOnce) {
    model.value = 3;
    Engine::Ref<CounterView> view = MakeView("v");
    view->SetModel(&model);
    EXPECT_EQ(log, (Log{"v apply 3", "v draw 3"}));
    model.value = 4;
    model.SetChanged();
    EXPECT_EQ(log.back(), "v draw 4");
    EXPECT_EQ(view->Model(), &model);
}

TEST_F(BaseHudWithModelTest, ReplacingTheModelStopsObservingTheOldOne) {
    second.value = 9;
    Engine::Ref<CounterView> view = MakeView("v");
    view->SetModel(&first);
    view->SetModel(&second);
    log.clear();
    first.SetChanged();
    EXPECT_TRUE(log.empty());
    second.SetChanged();
    EXPECT_EQ(log, (Log{"v draw 9"}));
}

TEST_F(BaseHudWithModelTest, WritingTheSameModelAgainMovesTheViewToTheEnd) {
    Engine::Ref<CounterView> a = MakeView("a");
    Engine::Ref<CounterView> b = MakeView("b");
    a->SetModel(&model);
    b->SetModel(&model);
    // The repeated write drops a's place and appends it again, so the order a, b becomes b, a.
    a->SetModel(&model);
    log.clear();
    model.SetChanged();
    EXPECT_EQ(log, (Log{"b draw 0", "a draw 0"}));
}

TEST_F(BaseHudWithModelTest, EmptyModelStopsObservationWithoutDrawing) {
    Engine::Ref<CounterView> view = MakeView("v");
    view->SetModel(&model);
    log.clear();
    // The apply hook still runs, with null, so a view can reset itself; the draw hook is skipped
    // because there is no model to draw.
    view->SetModel(nullptr);
    EXPECT_EQ(log, (Log{"v apply none"}));
    model.SetChanged();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(model.ObserverCount(), 0);
}

TEST_F(BaseHudWithModelTest, DestroyedViewStopsObserving) {
    Engine::Ref<CounterView> view = MakeView("v");
    view->SetModel(&model);
    Engine::SceneObject::DestroyImmediate(&view->gameObject());
    EXPECT_EQ(model.ObserverCount(), 0);
    model.SetChanged(); // would reach a dead view otherwise
}

TEST_F(BaseHudWithModelTest, AModelDestroyedFirstIsForgottenAndTheViewStaysUsable) {
    Engine::Ref<CounterView> view = MakeView("v");
    {
        // The inner scope ends the model's life while the view still points to it, so the model's
        // own destruction has to clear the view's pointer.
        CounterModel shortLived;
        view->SetModel(&shortLived);
    }
    EXPECT_EQ(view->Model(), nullptr);
    view->SetModel(&model); // must not reach the freed model
    EXPECT_EQ(view->Model(), &model);
    Engine::SceneObject::DestroyImmediate(&view->gameObject());
}

} // namespace
} // namespace Game::UI::Hud
