/*
 * Tests the two singleton bases, PersistentSceneSingleton and SceneSingleton: creation on first
 * access, reuse, duplicates, destruction and shutdown. Both place the instance they create in the
 * scene that survives loads, but they name it differently, and only the persistent one logs a
 * duplicate. State is kept per type, so the shutdown test uses a type of its own, whose quitting
 * flag cannot affect the others.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/PersistentSceneSingleton.h"
#include "framework/core/SceneSingleton.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace SingletonTests {

// One type per case: a type's stored instance and quitting flag are its own.
class Persistent : public Game::PersistentSceneSingleton<Persistent> {};
class PersistentFound : public Game::PersistentSceneSingleton<PersistentFound> {};
class PersistentQuit : public Game::PersistentSceneSingleton<PersistentQuit> {};
class PersistentReleased : public Game::PersistentSceneSingleton<PersistentReleased> {};
class Scened : public Game::SceneSingleton<Scened> {};

using SingletonTest = TestSupport::EngineTest;

TEST_F(SingletonTest, PersistentInstanceIsCreatedOnceAndKeptAcrossSceneLoads) {
    auto first = Persistent::I();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().name, "Persistent");
    EXPECT_TRUE(first->gameObject().scene() == world->dontDestroyOnLoadScene());
    EXPECT_TRUE(Persistent::Instance() == first);
    EXPECT_TRUE(Persistent::ExistInstance());
}

TEST_F(SingletonTest, ASecondPersistentInstanceDestroysItselfAndLogsTheDuplicate) {
    auto first = Persistent::I();
    Engine::LogCapture log;
    auto other = Engine::GameObject::Create("late");
    // The component wakes inside AddComponent, so the duplicate is already detected and marked
    // when the call returns. Its object is still there until the frame ends.
    auto duplicate = other->AddComponent<Persistent>();
    EXPECT_TRUE(duplicate->isAwakeDestroy);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "[Singleton] Instance 'SingletonTests.Persistent' already exist");
    RunFrames(1); // the duplicate's object goes at the end of the frame
    EXPECT_FALSE(other);
    EXPECT_TRUE(Persistent::Instance() == first) << "the first stays, also after the duplicate is gone";
}

TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsFoundInsteadOfCreated) {
    auto placed = Engine::GameObject::Create("Placed")->AddComponent<PersistentFound>();
    EXPECT_TRUE(PersistentFound::I() == placed);
    // One object in the world shows that the placed component was returned and no second one was
    // made.
    EXPECT_EQ(world->objectCount(), 1u);
}

TEST_F(SingletonTest, ADestroyedInstanceIsForgottenNeverDereferenced) {
    auto first = Persistent::I();
    Engine::SceneObject::Destroy(&first->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Persistent::ExistInstance());
    auto second = Persistent::I();
    ASSERT_TRUE(second);
    // The old reference is stale by now, so a match would mean that the destroyed instance was
    // handed out again.
    EXPECT_FALSE(second == first);
}

TEST_F(SingletonTest, ReleaseDestroysTheInstanceAtOnce) {
    auto instance = PersistentReleased::I();
    PersistentReleased::Release();
    // No frame runs in between: unlike Destroy, Release has to remove the object before it
    // returns.
    EXPECT_FALSE(instance);
    EXPECT_FALSE(PersistentReleased::ExistInstance());
}

TEST_F(SingletonTest, NothingIsHandedOutOnceTheApplicationQuits) {
    // Creates the instance before the quit, so the checks below show that even an existing one is
    // no longer returned.
    ASSERT_TRUE(PersistentQuit::I());
    world->SendApplicationQuit();
    EXPECT_FALSE(PersistentQuit::Instance());
    EXPECT_FALSE(PersistentQuit::CanGetInstance());
    // The one object is the instance made before the quit.
    EXPECT_EQ(world->objectCount(), 1u) << "no new object made during shutdown";
}

TEST_F(SingletonTest, SceneSingletonIsNamedAfterItsTypeAndADuplicateDestroysItself) {
    auto first = Scened::Instance();
    ASSERT_TRUE(first);
    // The name has the namespace and a suffix, where the persistent base uses the bare type name
    // "Persistent".
    EXPECT_EQ(first->gameObject().name, "SingletonTests.Scened (Singleton)");
    EXPECT_TRUE(first->gameObject().scene() == world->dontDestroyOnLoadScene());
    // Begins before the duplicate is added. This base removes it silently, so the log must stay
    // empty.
    Engine::LogCapture log;
    auto other = Engine::GameObject::Create("second");
    other->AddComponent<Scened>();
    RunFrames(1);
    EXPECT_FALSE(other);
    EXPECT_TRUE(Scened::Instance() == first);
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace SingletonTests
