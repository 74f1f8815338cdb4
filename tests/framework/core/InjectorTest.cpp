/*
 * Checks a registry that finds objects by their type and an injector that fills the marked pointer
 * fields of an object from it. Objects are installed under their runtime type, and an injectable
 * class lists its fields, which the injector then looks up one by one in its context. A child
 * context begins with a copy of its parent's entries, and the field lists are shared between a
 * root and its children. The tests hold the objects as locals or scene components and compare
 * addresses to see which one was found. The last part covers components that the engine destroys
 * while they are still installed.
 */
#include "framework/core/Injector.h"

#include <gtest/gtest.h>

#include "framework/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/PlayTest.h"

namespace {

using Injection::Context;
using Injection::Injector;

// Empty types are enough, since the type is the key and the tests compare only addresses.
struct Timer : Engine::Object {};
struct Config : Engine::Object {};
struct HudManager : Engine::Object {};

struct CleanerController : Engine::Object {};
struct ChickenCleanerController : CleanerController {};

// A service with marked fields.
struct Service : Engine::Object, Injection::Injectable {
    Timer* _timer = nullptr;
    Config* _config = nullptr;
    // The order of this list is the order of filling: the timer is set before the config is looked
    // up.
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&Service::_timer, &Service::_config>();
    }
};

// A state family: the base's protected field and the concrete state's own.
struct BaseState : Engine::Object, Injection::Injectable {
    int injections = 0;
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&BaseState::_cleaner>();
    }

protected:
    CleanerController* _cleaner = nullptr;

public:
    CleanerController* Cleaner() const { return _cleaner; }
};

struct WorkState : BaseState {
    Injection::InjectFieldList InjectFields() const override {
        // The base's list is passed in and extended. Without it the protected field of the base
        // would stay null when a WorkState is injected.
        return Injection::Inject<&WorkState::_context, &WorkState::_injector>(BaseState::InjectFields());
    }
    Context* _context = nullptr;
    Injector* _injector = nullptr;
};

struct Plain : Engine::Object {};

struct Disposable : Engine::Object, IDisposable {
    int disposed = 0;
    void Dispose() override { ++disposed; }
};

TEST(ContextTest, InstallKeepsTheLastObjectOfARuntimeType) {
    Context context;
    Timer first;
    Timer second;
    context.Install(first, second);
    EXPECT_EQ(&context.Get<Timer>(), &second);
}

TEST(ContextTest, InstallUsesTheDynamicType) {
    Context context;
    ChickenCleanerController chicken;
    // The static type is the base but the object isn't, so the entry goes under the derived type
    // and none under the base.
    CleanerController& asBase = chicken;
    context.Install(asBase);
    EXPECT_EQ(&context.Get<ChickenCleanerController>(), &chicken);
    EXPECT_FALSE(context.Contains(typeid(CleanerController)));
}

TEST(ContextTest, InstallByTypeRegistersUnderTheBaseToo) {
    Context context;
    ChickenCleanerController chicken;
    context.Install(chicken);
    context.InstallByType<CleanerController>(chicken);
    EXPECT_EQ(&context.Get<ChickenCleanerController>(), &chicken);
    EXPECT_EQ(&context.Get<CleanerController>(), &chicken);
    Timer timer;
    // The timer is filed under a type it doesn't have. The lookup by type_index hands it over as
    // it is, while the typed one casts it and throws.
    context.InstallByType(timer, typeid(Config));
    EXPECT_EQ(&context.Get(typeid(Config)), &timer);
    EXPECT_THROW(context.Get<Config>(), std::bad_cast); // held object is of another type
}

TEST(ContextTest, UninstallRemovesTheEntryOfTheRuntimeTypeWhateverItHolds) {
    Context context;
    Timer installed;
    Timer other;
    context.Install(installed);
    // This object was never installed, but its type is the key, so the entry that holds the first
    // timer goes.
    context.Uninstall(other);
    EXPECT_FALSE(context.Contains(typeid(Timer)));
    context.Uninstall(other); // no entry: passed over
}

TEST(ContextTest, MissingTypeFailsLoudlyWithTheTypeName) {
    Context context;
    try {
        context.Get<HudManager>();
        FAIL() << "expected MissingTypeError";
    } catch (const Injection::MissingTypeError& error) {
        // The text from typeid differs between compilers and may carry more than the bare name, so
        // the name is only searched for.
        EXPECT_NE(std::string(error.what()).find("HudManager"), std::string::npos) << error.what();
        EXPECT_EQ(error.Type(), std::type_index(typeid(HudManager)));
    }
}

TEST(ContextTest, ChildStartsAsASnapshotOfItsParent) {
    Context root;
    Timer timer;
    root.Install(timer);
    Context child(&root);
    Config config;
    root.Install(config); // after the child was made: not seen by it
    Context laterChild(&root);
    HudManager hud;
    child.Install(hud); // not seen by the parent

    EXPECT_EQ(&child.Get<Timer>(), &timer);
    EXPECT_FALSE(child.Contains(typeid(Config)));
    EXPECT_EQ(&laterChild.Get<Config>(), &config);
    EXPECT_FALSE(root.Contains(typeid(HudManager)));
    // Each context holds itself, so the child's own entry must take the place of the one copied
    // from its parent.
    EXPECT_EQ(&child.Get<Context>(), &child);
    EXPECT_EQ(&root.Get<Context>(), &root);
}

TEST(ContextTest, ApplyInstallInjectsEveryHeldObject) {
    Context context;
    Injector injector(context);
    Timer timer;
    Config config;
    Service service;
    context.Install(injector, timer, config, service);
    // The context finds the injector among its own entries, so the injector has to be installed
    // first; the next test shows the failure without it.
    context.ApplyInstall();
    EXPECT_EQ(service._timer, &timer);
    EXPECT_EQ(service._config, &config);
}

TEST(ContextTest, ApplyInstallWithoutInjectorFails) {
    Context context;
    EXPECT_THROW(context.ApplyInstall(), Injection::MissingTypeError);
}

TEST(ContextTest, DisposeDisposesHeldObjectsAndEmptiesTheMap) {
    Context context;
    Disposable disposable;
    Plain plain;
    context.Install(disposable, plain);
    // An object that isn't IDisposable is dropped without a call, and the context's entry for
    // itself goes too.
    context.Dispose();
    EXPECT_EQ(disposable.disposed, 1);
    EXPECT_FALSE(context.Contains(typeid(Plain)));
    EXPECT_FALSE(context.Contains(typeid(Context)));
}

// An interface a lower folder declares and an object of a folder above that offers it.
struct ILevelSwitch {
    virtual ~ILevelSwitch() = default;
    virtual void Switch() = 0;
};
struct LevelSwitcher : Engine::Object, Injection::Injectable, IDisposable, ILevelSwitch {
    using InstalledAlsoAs = ILevelSwitch;
    int switches = 0;
    int injections = 0;
    int disposed = 0;
    void Switch() override { ++switches; }
    void Dispose() override { ++disposed; }
    // One field that counts how often it is written.
    Injection::InjectFieldList InjectFields() const override {
        // The list is written by hand here instead of through Inject, so that each write adds one
        // to the counter and no pointer is stored. The timer that is looked up is ignored.
        return {{typeid(Timer), [](Engine::Object& target, Engine::Object&) {
                     ++dynamic_cast<LevelSwitcher&>(target).injections;
                 }}};
    }
};
struct SwitchUser : Engine::Object, Injection::Injectable {
    ILevelSwitch* _levels = nullptr;
    Injection::InjectFieldList InjectFields() const override { return Injection::Inject<&SwitchUser::_levels>(); }
};

TEST(ContextTest, AnObjectIsFoundUnderTheInterfaceItsClassNamesButInjectedAndDisposedOnce) {
    Context context;
    Injector injector(context);
    Timer timer;
    LevelSwitcher switcher;
    SwitchUser user;
    context.Install(injector, timer, switcher, user);
    ASSERT_TRUE(context.Contains(typeid(ILevelSwitch)));
    // With several bases the interface part may lie at another address than the start of the
    // object, so the cast gives the pointer that the lookup must return.
    EXPECT_EQ(&context.Get<ILevelSwitch>(), static_cast<ILevelSwitch*>(&switcher));

    context.ApplyInstall();
    // Stops the test on failure, as the pointer is used on the next line.
    ASSERT_EQ(user._levels, static_cast<ILevelSwitch*>(&switcher));
    user._levels->Switch();
    EXPECT_EQ(switcher.switches, 1);
    EXPECT_EQ(switcher.injections, 1); // not again through the interface's entry

    // Made before the uninstall, so the child keeps both entries for the switcher after the parent
    // has lost its own.
    Context child(&context);
    EXPECT_TRUE(child.Contains(typeid(ILevelSwitch)));
    context.Uninstall(switcher);
    EXPECT_FALSE(context.Contains(typeid(LevelSwitcher)));
    EXPECT_FALSE(context.Contains(typeid(ILevelSwitch)));
    child.Dispose();
    // Two entries in the child lead to the same object, yet it is disposed once, and the uninstall
    // didn't add a second call.
    EXPECT_EQ(switcher.disposed, 1);
}

TEST(InjectorTest, FillsBaseAndOwnFieldsFromTheContext) {
    Context root;
    CleanerController cleaner;
    root.Install(cleaner);
    Context child(&root);
    Injector injector(child);
    // Installed in the child so that the state's injector field can be found. The cleaner comes
    // from the entries copied from the root, and the context field gets the child, not the root.
    child.Install(injector);
    WorkState state;
    injector.Inject(state);
    EXPECT_EQ(state.Cleaner(), &cleaner);
    EXPECT_EQ(state._context, &child);
    EXPECT_EQ(state._injector, &injector);
}

TEST(InjectorTest, InjectingAgainRefreshesEveryMarkedField) {
    Context context;
    Injector injector(context);
    Timer first;
    Timer second;
    Config config;
    Service service;
    context.Install(first, config);
    injector.Inject(service);
    // Takes the place of the first timer in the context, but the service keeps its old pointer
    // until it is injected again.
    context.Install(second);
    injector.Inject(service);
    EXPECT_EQ(service._timer, &second);
}

TEST(InjectorTest, MissingFieldTypeStopsAtThatFieldLeavingEarlierOnesSet) {
    Context context;
    Injector injector(context);
    Timer timer;
    context.Install(timer); // no Config
    Service service;
    EXPECT_THROW(injector.Inject(service), Injection::MissingTypeError);
    EXPECT_EQ(service._timer, &timer);
    EXPECT_EQ(service._config, nullptr);
}

TEST(InjectorTest, ClassWithoutMarksCachesAnEmptyListAndAssignsNothing) {
    Context context;
    Injector injector(context);
    Plain plain;
    injector.Inject(plain);
    injector.Inject(static_cast<Engine::Object*>(nullptr)); // passed over
    // The type is counted even though it has no fields, and the null pointer adds nothing.
    EXPECT_EQ(injector.CachedTypeCount(), 1u);
}

TEST(InjectorTest, FieldListIsAskedOncePerTypeInAContextAndItsChildren) {
    struct Counted : Engine::Object, Injection::Injectable {
        // Mutable because InjectFields is const. The tests add up the counters of both objects,
        // since it doesn't matter which one was asked.
        mutable int asked = 0;
        Injection::InjectFieldList InjectFields() const override {
            ++asked;
            return {};
        }
    };
    Context context;
    Injector injector(context);
    Counted one;
    Counted two;
    injector.Inject(one);
    injector.Inject(two);
    injector.Inject(one);
    EXPECT_EQ(one.asked + two.asked, 1);
    // A child context with its own injector (a coin's, a guest's) uses the lists its root knows.
    Context child(&context);
    Injector childInjector(child);
    childInjector.Inject(two);
    Injector other(context);
    other.Inject(two);
    EXPECT_EQ(one.asked + two.asked, 1);
    EXPECT_EQ(childInjector.CachedTypeCount(), injector.CachedTypeCount());
    // An unrelated root context keeps lists of its own.
    Context unrelated;
    Injector apart(unrelated);
    apart.Inject(two);
    // The unrelated root doesn't know the list yet and asks once more, which takes the sum from 1
    // to 2.
    EXPECT_EQ(one.asked + two.asked, 2);
}

} // namespace

namespace {

struct LevelViewStandIn : Engine::MonoBehaviour {};

class ContextSceneTest : public TestSupport::EngineTest {};

// A hotel's level view is installed in the root context; when its scene goes the entry goes
// with it (as absent, never as a pointer to a freed component), and the next view replaces it.
TEST_F(ContextSceneTest, ADestroyedSceneComponentCountsAsNotInstalled) {
    Context root;
    Injector injector(root);
    root.Install(injector);
    auto first = Engine::GameObject::Create("LevelView")->AddComponent<LevelViewStandIn>();
    root.Install(*first);
    // It copied the entry while the component was alive, so it has to notice the destruction by
    // itself, without the root telling it.
    Context child(&root); // a controller's context made while the level stood
    ASSERT_TRUE(root.Contains(typeid(LevelViewStandIn)));

    Engine::SceneObject::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(root.Contains(typeid(LevelViewStandIn)));
    EXPECT_FALSE(child.Contains(typeid(LevelViewStandIn)));
    EXPECT_THROW(root.Get<LevelViewStandIn>(), Injection::MissingTypeError);
    // The entry of the destroyed component is passed over, while the injector in the same context
    // is still found and used.
    EXPECT_NO_THROW(root.ApplyInstall());
    EXPECT_NO_THROW(root.Dispose());

    auto second = Engine::GameObject::Create("LevelView")->AddComponent<LevelViewStandIn>();
    // Dispose emptied the context, so the injector has to be installed again along with the new
    // view.
    root.Install(injector, *second);
    EXPECT_EQ(&root.Get<LevelViewStandIn>(), second.Get());
}

} // namespace
