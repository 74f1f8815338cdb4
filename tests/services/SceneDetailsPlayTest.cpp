// Play tests of the small behaviours the authored hotels and windows carry, as a player meets
// them: a tapped button sounds, the walls near the walking player turn see-through, and a
// parking horse neighs when it comes to its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "characters/common/PlayerController.h"
#include "flow/GameManager.h"
#include "framework/core/MathUtil.h"
#include "services/behaviours/ItemAlpha.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::EntityType;
using Engine::AudioBackend;
using Utilities::MathUtil;

// Turns the seconds of the scripts into the frame limits that RunUntil takes.
constexpr int kFps = 60;

// Plays the real hotel with scripted input and reads the results where they end up: in the audio
// event log and in the wall materials.
class SceneDetailsPlayTest : public ::testing::Test {
protected:
    // The input source is global, so a script must not stay on for the next test. TearDown runs
    // before the members are destroyed, so the launch is still alive here.
    void TearDown() override { Engine::Input::Reset(); }
    Game::GameManager& Manager() const { return launch.Manager(); }
    // Takes one event a line, the time in seconds first. On a parse error ASSERT leaves this
    // function before the source is set and marks the test as failed.
    void Script(const char* text) {
        auto parse = Engine::ScriptedInput::Parse(text);
        ASSERT_TRUE(parse.ok()) << parse.error;
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(parse.events)));
    }
    static int Neighs() {
        int count = 0;
        for (const AudioBackend::Event& event : AudioBackend::Events())
            if (event.action == AudioBackend::Action::Play && event.clip.rfind("env_hoursecry", 0) == 0) ++count;
        return count;
    }

    // Declared before launch, which is built from its path; members are destroyed in reverse, so
    // the folder also outlasts the game.
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(SceneDetailsPlayTest, ATappedHudButtonPlaysThePressSound) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    // The log may already hold presses from playing through the guide, so the test compares with
    // this count and not with zero.
    const int before = AudioBackend::Count(AudioBackend::Action::PlayOneShot, "com_btn");
    Script("0.1 click Game/Windows/GamePlayHud/Settings\n");
    // Half a second, well past the click at 0.1 s.
    launch.RunUntil([] { return false; }, kFps / 2);
    EXPECT_EQ(AudioBackend::Count(AudioBackend::Action::PlayOneShot, "com_btn"), before + 1);
}

TEST_F(SceneDetailsPlayTest, TheWallsNearTheWalkingPlayerFadeAndTheFarOnesStaySolid) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    // The first walk of a game closes the guide's first step; the next walk reports where the
    // player is every 0.2 s.
    Script("0.1 stick 0 1\n0.7 stick 0 0\n0.9 stick 0 1\n1.6 stick 0 0\n");
    // The last scripted event is at 1.6 s, so after 2 s the player has stopped.
    launch.RunUntil([] { return false; }, 2 * kFps);
    const Engine::Vector3 at = Manager().Player->View->transform().position();
    int near = 0, far = 0;
    for (const Engine::Ref<Game::Behaviours::ItemAlpha>& wall : Engine::SceneObject::FindObjectsOfType<Game::Behaviours::ItemAlpha>()) {
        const float alpha = wall->GetComponent<Engine::MeshRenderer>()->material.GetFloat("_Alpha");
        const float distance = (wall->transform().position() - at).magnitude();
        if (distance <= 7.0f) {
            EXPECT_FLOAT_EQ(alpha, 0.7f) << wall->gameObject().name;
            ++near;
        } else if (distance > 7.5f) {
            EXPECT_NE(alpha, 0.7f) << wall->gameObject().name;
            ++far;
        }
    }
    // Without walls on both sides of the limit the loop would pass having checked nothing.
    EXPECT_GT(near, 0) << "walls stand near the player";
    EXPECT_GT(far, 0);
}

TEST_F(SceneDetailsPlayTest, AHorseComingToTheBoughtParkingNeighs) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    Game::Domain::GameModel& model = *Manager().Model;
    model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, EntityType::Area, 2));
    model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, EntityType::Stable, 1));
    model.SavePlaceLvl(MathUtil::GenerateEntityID(1, 1, EntityType::Reception, 0), 1);
    // The purchases and the reception level are saved first and the hotel loaded after, so it
    // comes up with the parking already bought.
    ASSERT_TRUE(launch.LoadHotel(1));
    const int before = Neighs();
    // The horse comes in its own time, so up to two minutes of game time are allowed, and the run
    // ends at the first new neigh.
    EXPECT_TRUE(launch.RunUntil([&] { return Neighs() > before; }, 120 * kFps)) << "a horse neighed";
}

} // namespace
