#include "framework/core/StateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Context.h"

namespace {

using Game::Core::StateManager;
using Names = std::vector<std::string>;

// The owner of a machine (what a place controller is).
struct Controller : Engine::Object {
    Names log;
};

// A state family whose states record Initialize and Dispose on their controller.
struct TestState : Game::Core::State {
    Controller* _controller = nullptr;
    int value = 0;
    std::function<void()> onInitialize;

    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&TestState::_controller>(State::InjectFields());
    }
    virtual std::string Name() const = 0;
    void Initialize() override {
        _controller->log.push_back("init " + Name());
        if (onInitialize) onInitialize();
    }
    void Dispose() override { _controller->log.push_back("dispose " + Name()); }
};
struct IdleState : TestState {
    std::string Name() const override { return "idle"; }
};
struct WalkState : TestState {
    std::string Name() const override { return "walk"; }
};

// The controller pattern: a child context with the controller and an injector.
class StateManagerTest : public ::testing::Test {
public:
    Controller controller;
    Controller other; // a replacement controller installed later
    Injection::Context context;
    Injection::Injector injector{context};
    StateManager<TestState> machine;

    StateManagerTest() {
        context.Install(controller, injector);
        injector.Inject(machine);
    }
};

TEST_F(StateManagerTest, SwitchingByTypeReusesOneObjectThatKeepsItsFields) {
    machine.SwitchToState<IdleState>();
    TestState* first = machine.Current();
    first->value = 5;
    machine.SwitchToState<WalkState>();
    machine.SwitchToState<IdleState>();
    EXPECT_EQ(machine.Current(), first);
    EXPECT_EQ(machine.Current()->value, 5);
    EXPECT_EQ(machine.Current()->_controller, &controller);
}

TEST_F(StateManagerTest, SwitchingWithObjectsKeepsThemDistinct) {
    auto first = std::make_unique<IdleState>();
    TestState* firstRaw = first.get();
    firstRaw->value = 5;
    machine.SwitchToState(std::move(first));
    machine.SwitchToState(std::make_unique<IdleState>());
    EXPECT_NE(machine.Current(), firstRaw);
    EXPECT_EQ(machine.Current()->value, 0);
    EXPECT_EQ(machine.Current()->_controller, &controller);
}

TEST_F(StateManagerTest, SwitchOrderTable) {
    struct Case {
        const char* what;
        std::function<void(StateManager<TestState>&)> run;
        Names log;
    };
    const Case cases[] = {
        {"first switch initialises only",
         [](auto& m) { m.template SwitchToState<IdleState>(); },
         {"init idle"}},
        {"old state disposed before the new one initialises",
         [](auto& m) {
             m.template SwitchToState<IdleState>();
             m.template SwitchToState<WalkState>();
         },
         {"init idle", "dispose idle", "init walk"}},
        {"switching to the current state disposes then initialises it",
         [](auto& m) {
             m.template SwitchToState<IdleState>();
             m.template SwitchToState<IdleState>();
         },
         {"init idle", "dispose idle", "init idle"}},
        {"dispose ends the current state",
         [](auto& m) {
             m.template SwitchToState<IdleState>();
             m.Dispose();
             m.Dispose();
         },
         {"init idle", "dispose idle"}},
    };
    for (const Case& c : cases) {
        StateManager<TestState> fresh;
        injector.Inject(fresh);
        controller.log.clear();
        c.run(fresh);
        EXPECT_EQ(controller.log, c.log) << c.what;
        fresh.Dispose();
    }
}

TEST_F(StateManagerTest, AfterDisposeASwitchByTypeCreatesANewObject) {
    machine.SwitchToState<IdleState>();
    TestState* before = machine.Current();
    before->value = 5;
    machine.Dispose();
    EXPECT_EQ(machine.Current(), nullptr);
    machine.SwitchToState<IdleState>();
    EXPECT_EQ(machine.Current()->value, 0);
}

TEST_F(StateManagerTest, ChangeStateReceivesTheStateJustInitialised) {
    struct Watcher {
        std::vector<TestState*> seen;
        void OnChange(TestState* state) { seen.push_back(state); }
    } watcher;
    machine.CHANGE_STATE() += {&watcher, &Watcher::OnChange};
    machine.SwitchToState<IdleState>();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0], machine.Current());
}

// A state whose Initialize switches again: the inner switch disposes it before it has
// finished initialising; both switches raise CHANGE_STATE with the newest state, and the
// outer state stays alive while its Initialize still runs.
TEST_F(StateManagerTest, NestedSwitchInsideInitializeKeepsTheOuterStateAlive) {
    struct Watcher {
        std::vector<TestState*> seen;
        void OnChange(TestState* state) { seen.push_back(state); }
    } watcher;
    machine.CHANGE_STATE() += {&watcher, &Watcher::OnChange};
    auto outer = std::make_unique<IdleState>();
    IdleState* outerRaw = outer.get();
    bool touchedAfterSwitch = false;
    outerRaw->onInitialize = [&] {
        machine.SwitchToState(std::make_unique<WalkState>());
        // Still a live object: under the sanitizers a freed state would be caught here.
        outerRaw->value = 7;
        touchedAfterSwitch = outerRaw->_controller == &controller;
    };
    machine.SwitchToState(std::move(outer));
    EXPECT_TRUE(touchedAfterSwitch);
    EXPECT_EQ(machine.Current()->Name(), "walk");
    EXPECT_EQ(controller.log, (Names{"init idle", "dispose idle", "init walk"}));
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(watcher.seen[0], machine.Current());
    EXPECT_EQ(watcher.seen[1], machine.Current());
}

// States switch their own machine from their callbacks (a tick that ends the state).
TEST_F(StateManagerTest, StateSwitchingFromItsOwnCallbackSurvivesTheCall) {
    struct Ticking : TestState {
        StateManager<TestState>* machine = nullptr;
        std::string Name() const override { return "ticking"; }
        int OnTick() {
            machine->SwitchToState(std::make_unique<WalkState>());
            return value; // reads a field after the switch
        }
    };
    auto ticking = std::make_unique<Ticking>();
    Ticking* raw = ticking.get();
    raw->machine = &machine;
    raw->value = 3;
    machine.SwitchToState(std::move(ticking));
    EXPECT_EQ(raw->OnTick(), 3);
    EXPECT_EQ(machine.Current()->Name(), "walk");
}

// One callback that switches its machine twice, once directly and once through a bus event
// whose listener switches again: the state stays alive until its callback has returned, and
// is freed by a switch in a later frame.
TEST_F(StateManagerTest, AStateThatSwitchesTwiceFromOneCallbackLivesUntilItReturns) {
    struct Alive {
        int states = 0;
    } alive;
    struct Counted : TestState {
        Alive* alive = nullptr;
        explicit Counted(Alive& a) : alive(&a) { ++alive->states; }
        ~Counted() override { --alive->states; }
        std::string Name() const override { return "counted"; }
    };
    struct Twice : Counted {
        StateManager<TestState>* machine = nullptr;
        std::function<void()> raiseEvent;
        using Counted::Counted;
        std::string Name() const override { return "twice"; }
        int OnTick(Alive& a) {
            machine->SwitchToState(std::make_unique<Counted>(a));
            raiseEvent(); // a listener switches the machine once more
            machine->SwitchToState(std::make_unique<Counted>(a));
            return value; // this state's own field, read after three switches
        }
    };
    auto twice = std::make_unique<Twice>(alive);
    Twice* raw = twice.get();
    raw->machine = &machine;
    raw->value = 11;
    raw->raiseEvent = [&] { machine.SwitchToState(std::make_unique<Counted>(alive)); };
    machine.SwitchToState(std::move(twice));

    EXPECT_EQ(raw->OnTick(alive), 11);
    EXPECT_EQ(alive.states, 4) << "every state replaced in this frame is still alive";
    EXPECT_EQ(machine.Current()->Name(), "counted");

    ++Engine::Time::frameCount; // the next frame: the replaced states are freed at its first switch
    machine.SwitchToState(std::make_unique<Counted>(alive));
    EXPECT_EQ(alive.states, 2) << "the current state and the one it replaced this frame";
    --Engine::Time::frameCount;
}

TEST_F(StateManagerTest, SwitchWithoutInjectorFailsLoudly) {
    StateManager<TestState> notInjected;
    EXPECT_THROW(notInjected.SwitchToState<IdleState>(), std::logic_error);
}

TEST_F(StateManagerTest, StatesAreInjectedAgainAtEverySwitch) {
    machine.SwitchToState<IdleState>();
    context.Install(other);
    machine.SwitchToState<WalkState>();
    machine.SwitchToState<IdleState>();
    EXPECT_EQ(machine.Current()->_controller, &other);
}

TEST_F(StateManagerTest, DestroyingAMachineDisposesItsCurrentState) {
    {
        StateManager<TestState> scoped;
        injector.Inject(scoped);
        scoped.SwitchToState<IdleState>();
        controller.log.clear();
    }
    EXPECT_EQ(controller.log, (Names{"dispose idle"}));
}

TEST_F(StateManagerTest, AnExceptionInInitializeRaisesNoChangeState) {
    struct Watcher {
        int calls = 0;
        void OnChange(TestState*) { ++calls; }
    } watcher;
    machine.CHANGE_STATE() += {&watcher, &Watcher::OnChange};
    auto failing = std::make_unique<IdleState>();
    failing->onInitialize = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(machine.SwitchToState(std::move(failing)), std::runtime_error);
    EXPECT_EQ(watcher.calls, 0);
    machine.SwitchToState<WalkState>(); // the machine goes on
    EXPECT_EQ(watcher.calls, 1);
}

} // namespace
