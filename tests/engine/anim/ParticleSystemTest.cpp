// Particle systems as data: playing on activation, Play and Stop through children, timing out.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Ref;

using ParticleSystemTest = TestSupport::EngineTest;

TEST_F(ParticleSystemTest, PlaysOnActivationAndStopsWhenDeactivated) {
    Ref<GameObject> view = GameObject::Create("view");
    // The object is already active, so adding the component starts it at once and makes this the
    // first play.
    Ref<ParticleSystem> effect = view->AddComponent<ParticleSystem>();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->playCount(), 1);
    view->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    view->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // Waking again counts as a new play, so the count tells a restart from an effect that simply
    // kept running.
    EXPECT_EQ(effect->playCount(), 2);

    // Must be cleared before the object wakes again, since the flag is consulted on activation.
    effect->playOnAwake = false;
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    Ref<GameObject> view = GameObject::Create("view");
    Ref<GameObject> sparks = GameObject::Create("sparks");
    // Parenting the transforms is what makes sparks a child that Play and Stop can reach.
    sparks->transform().SetParent(&view->transform());
    Ref<ParticleSystem> root = view->AddComponent<ParticleSystem>();
    Ref<ParticleSystem> child = sparks->AddComponent<ParticleSystem>();
    root->Stop();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Passing false limits the call to this system; the default includes the children.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotEndsAfterItsDuration) {
    Ref<ParticleSystem> burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    burst->effect = "role_up";
    burst->loop = false;
    burst->duration = 0.5f;
    // Plays again with the one-shot settings, as the system had started on being added, before
    // they were set.
    burst->Play();
    RunFrames(20); // a third of a second
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_GT(burst->time(), 0.3f);
    // Forty frames make about 0.67 seconds, past the duration of 0.5.
    RunFrames(20);
    EXPECT_FALSE(burst->isPlaying());
    burst->loop = true;
    // No Play call comes between: whether it is playing follows from the current loop flag as well
    // as the elapsed time.
    EXPECT_TRUE(burst->isPlaying()); // a looping system plays on until stopped
}

} // namespace
