/*
 * Checks how a view component follows the model it is given: when it applies and draws it, when it
 * starts and stops observing, and what happens when either side is destroyed first. The view
 * writes its hooks as text to a log, and each test compares that log and the model's observer
 * count. The component starts only when a frame is run, so whether a test calls Start before or
 * after setting the model decides what is drawn.
 */
#include "framework/core/BehaviourWithModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/PlayTest.h"

namespace {

using Names = std::vector<std::string>;

struct PadModel : Core::Observable {
    std::string name;
    explicit PadModel(std::string n) : name(std::move(n)) {}
};

// A view that records its hooks.
class PadView : public Core::BehaviourWithModel<PadModel> {
public:
    Names log;
    int* released = nullptr; // outlives the view

protected:
    void OnModelChanged(PadModel* model) override { log.push_back("draw " + model->name); }
    // The model is null here when it is taken away, so it is tested; the draw hook above reads it
    // untested because it isn't called without a model.
    void OnApplyModel(PadModel* model) override { log.push_back("apply " + (model ? model->name : "none")); }
    void OnReleaseResources() override {
        if (released) ++*released;
    }
};

class BehaviourWithModelTest : public TestSupport::EngineTest {
public:
    PadModel first{"first"};
    PadModel second{"second"};
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<PadView> view;

    BehaviourWithModelTest() {
        object = Engine::GameObject::Create("pad");
        view = object->AddComponent<PadView>();
    }
    // A test may have destroyed the object itself. Otherwise it goes here, while both models still
    // exist, since members are destroyed only after this body.
    ~BehaviourWithModelTest() override {
        if (object) Engine::SceneObject::DestroyImmediate(object);
    }
    void Start() { RunFrames(1); }
};

TEST_F(BehaviourWithModelTest, ModelGivenBeforeStartIsDrawnOnceAtStart) {
    view->SetModel(&first);
    first.SetChanged(); // heard, but not drawn before start
    EXPECT_TRUE(view->log.empty());
    Start();
    // One draw although the model also changed before the start: both requests end in the single
    // draw at start.
    EXPECT_EQ(view->log, (Names{"apply first", "draw first"}));
    EXPECT_EQ(first.ObserverCount(), 1);
}

TEST_F(BehaviourWithModelTest, ChangesOfTheModelRedrawTheView) {
    Start();
    view->SetModel(&first);
    view->log.clear();
    first.SetChanged();
    EXPECT_EQ(view->log, (Names{"draw first"}));
}

TEST_F(BehaviourWithModelTest, ReplacingTheModelStopsObservingTheOldOne) {
    Start();
    view->SetModel(&first);
    view->SetModel(&second);
    view->log.clear();
    first.SetChanged();
    EXPECT_TRUE(view->log.empty());
    EXPECT_EQ(first.ObserverCount(), 0);
    second.SetChanged();
    EXPECT_EQ(view->log, (Names{"draw second"}));
}

TEST_F(BehaviourWithModelTest, WritingTheSameModelAgainMovesTheViewToTheEndAndRedraws) {
    struct Other : Core::IObserver {
        Names* log = nullptr;
        void OnObjectChanged(Core::IObservable&) override { log->push_back("other"); }
    } other;
    // Both observers write to one log, so the log shows the order in which the model notifies
    // them.
    other.log = &view->log;
    Start();
    view->SetModel(&first);
    first.AddObserver(other);
    view->log.clear();
    first.SetChanged();
    EXPECT_EQ(view->log, (Names{"draw first", "other"}));

    view->log.clear();
    // The view leaves the model's list and joins it again, so the order goes from view, other to
    // other, view.
    view->SetModel(&first);
    EXPECT_EQ(view->log, (Names{"apply first", "draw first"}));
    view->log.clear();
    first.SetChanged();
    EXPECT_EQ(view->log, (Names{"other", "draw first"}));
    // This observer is a local and ends before the fixture's model does, so it must leave the list
    // here.
    first.RemoveObserver(other);
}

TEST_F(BehaviourWithModelTest, WritingNoModelStopsObservingWithoutDrawing) {
    Start();
    view->SetModel(&first);
    view->log.clear();
    view->SetModel(nullptr);
    EXPECT_EQ(view->log, (Names{"apply none"}));
    EXPECT_EQ(first.ObserverCount(), 0);
}

TEST_F(BehaviourWithModelTest, DestroyingTheViewReleasesOnceAndStopsObserving) {
    Start();
    int released = 0;
    view->released = &released;
    view->SetModel(&first);
    Engine::SceneObject::DestroyImmediate(object);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(first.ObserverCount(), 0);
    first.SetChanged(); // nobody to notify
}

TEST_F(BehaviourWithModelTest, AModelDestroyedWhileObservedIsForgotten) {
    Start();
    auto shortLived = std::make_unique<PadModel>("temporary");
    view->SetModel(shortLived.get());
    shortLived.reset();
    EXPECT_EQ(view->Model(), nullptr);
    view->SetModel(&first); // no access to the destroyed model
    EXPECT_EQ(first.ObserverCount(), 1);
}

// A level torn down in its first frame frees the models of views that have not started yet.
TEST_F(BehaviourWithModelTest, AModelDestroyedBeforeTheViewStartsIsForgottenAndNothingIsDrawn) {
    auto shortLived = std::make_unique<PadModel>("temporary");
    view->SetModel(shortLived.get());
    shortLived.reset();
    EXPECT_EQ(view->Model(), nullptr);
    // With its model gone the view starts as if none had been set; not even "apply none" is
    // logged.
    Start();
    EXPECT_TRUE(view->log.empty());
    view->SetModel(&first);
    EXPECT_EQ(view->log, (Names{"apply first", "draw first"}));
    EXPECT_EQ(first.ObserverCount(), 1);
}

TEST_F(BehaviourWithModelTest, SettingAModelOfAnotherTypeThroughTheBaseIsRefused) {
    struct OtherModel : Core::Observable {};
    OtherModel other;
    Core::IBehaviourWithModel& base = *view;
    // Through the base the argument's type isn't checked by the compiler, so a wrong model is
    // refused at run time by an exception.
    EXPECT_THROW(base.SetModelObject(&other), std::invalid_argument);
    base.SetModelObject(&first);
    EXPECT_EQ(view->Model(), &first);
}

} // namespace
