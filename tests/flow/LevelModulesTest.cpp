/*
 * Exercises the list that builds and tears down a level's modules: adding one creates it, lists
 * it, injects it and initialises it before the call returns, and disposal walks the list in
 * creation order and empties it. The test modules write each step of their life to one shared log,
 * and the tests compare that log with the expected order. The log pointers have to be set before a
 * module is added, since the constructor already writes through them.
 */
#include "flow/LevelModules.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/Context.h"
#include "flow/Module.h"
#include "flow/Storage.h"

namespace Game::Level {
namespace {

using Log = std::vector<std::string>;

class FirstView : public Engine::MonoBehaviour {};
class SecondView : public Engine::MonoBehaviour {};

// A module that logs its life and checks that injection came before Initialize.
template <class TView> class LoggingModule : public Module<TView> {
public:
    explicit LoggingModule(Engine::Ref<TView> view) : Module<TView>(view) {
        log->push_back(name() + " created");
    }
    void Initialize() override {
        log->push_back(name() + " initialised" + (_storage != nullptr ? " (injected)" : "") +
                       (this->_view ? " (view)" : " (no view)"));
    }
    void Dispose() override {
        log->push_back(name() + " disposed");
        // Throws after logging, so the "disposed" entry is there even for a dispose that fails.
        if (throwOnDispose) throw std::runtime_error("dispose failed");
    }
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&LoggingModule::_storage>();
    }
    std::string name() const { return typeid(TView) == typeid(FirstView) ? "first" : "second"; }

    // Each instantiation has its own copy of these statics: SetUp points both at the fixture's
    // log, and a throwing FirstModule leaves SecondModule alone.
    static inline Log* log = nullptr;
    static inline bool throwOnDispose = false;

protected:
    Game::Managers::Storage* _storage = nullptr;
};

using FirstModule = LoggingModule<FirstView>;
using SecondModule = LoggingModule<SecondView>;

// Logs whether the previous module was already initialised when this one is created.
class LevelModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FirstModule::log = &log;
        SecondModule::log = &log;
        holder = Engine::GameObject::Create("LevelView");
        holder->AddComponent<FirstView>();
        holder->AddComponent<SecondView>();
        context.Install(injector, storage);
    }
    void TearDown() override {
        FirstModule::throwOnDispose = false;
        // Disposes the modules while the log stands: log is declared after modules, so it is
        // destroyed first.
        modules.DisposeLevelModules();
    }

    Engine::World world;
    Injection::Context context;
    Injection::Injector injector{context};
    Game::Managers::Storage storage;
    Engine::Ref<Engine::GameObject> holder;
    LevelModules modules;
    Log log;
};

TEST_F(LevelModulesTest, EachModuleIsCreatedInjectedAndInitialisedBeforeTheNext) {
    FirstModule& first =
        modules.AddModule<FirstModule, FirstView>(*holder->GetComponent<FirstView>(), injector);
    EXPECT_EQ(&modules.At(0), &first);
    // Passes the FirstView component to a module of SecondView: the component only leads to the
    // object, on which the module's own view type is looked up.
    modules.AddModule<SecondModule, SecondView>(*holder->GetComponent<FirstView>(), injector);
    EXPECT_EQ(log, (Log{"first created", "first initialised (injected) (view)", "second created",
                        "second initialised (injected) (view)"}));
    EXPECT_EQ(modules.Count(), 2);
}

TEST_F(LevelModulesTest, DisposalRunsInCreationOrderAndEmptiesTheList) {
    modules.AddModule<FirstModule, FirstView>(*holder->GetComponent<FirstView>(), injector);
    modules.AddModule<SecondModule, SecondView>(*holder->GetComponent<FirstView>(), injector);
    log.clear();
    modules.DisposeLevelModules();
    EXPECT_EQ(log, (Log{"first disposed", "second disposed"}));
    EXPECT_EQ(modules.Count(), 0);

    // The next level gets new modules.
    modules.AddModule<FirstModule, FirstView>(*holder->GetComponent<FirstView>(), injector);
    EXPECT_EQ(modules.Count(), 1);
}

// The empty context has no Storage, so injection throws between creation and Initialize. The
// module stays listed, and TearDown still disposes it.
TEST_F(LevelModulesTest, ModuleIsListedBeforeItIsInjected) {
    Injection::Context empty;
    Injection::Injector bare{empty};
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((modules.AddModule<FirstModule, FirstView>(*holder->GetComponent<FirstView>(), bare)),
                 Injection::MissingTypeError);
    EXPECT_EQ(modules.Count(), 1);
    EXPECT_EQ(log, (Log{"first created"}));
}

TEST_F(LevelModulesTest, ViewTypeTheObjectLacksGivesAMissingView) {
    Engine::Ref<Engine::GameObject> bare = Engine::GameObject::Create("Bare");
    bare->AddComponent<SecondView>();
    // The object has only a SecondView, so the lookup finds nothing, yet the module is still
    // initialised.
    modules.AddModule<FirstModule, FirstView>(*bare->GetComponent<SecondView>(), injector);
    EXPECT_EQ(log.back(), "first initialised (injected) (no view)");
}

TEST_F(LevelModulesTest, FailedDisposeIsLoggedAndTheOthersAreStillDisposed) {
    modules.AddModule<FirstModule, FirstView>(*holder->GetComponent<FirstView>(), injector);
    modules.AddModule<SecondModule, SecondView>(*holder->GetComponent<FirstView>(), injector);
    FirstModule::throwOnDispose = true;
    log.clear();
    // Capturing starts before the disposal, which logs the exception instead of passing it on.
    Engine::LogCapture capture;
    modules.DisposeLevelModules();
    EXPECT_EQ(log, (Log{"first disposed", "second disposed"}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "dispose failed"));
    EXPECT_EQ(modules.Count(), 0);
}

} // namespace
} // namespace Game::Level
