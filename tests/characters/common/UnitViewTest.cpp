/*
 * Calls the views of guests, workers, horses and pets and checks what they do to animators, props,
 * agents, renderers and sounds. The fixture wires a guest figure by hand while it is inactive,
 * then activates it so that the view wakes with its parts in place. Tests call a view method and
 * read the result from the animator's state name, its layer weights or the active flags. Time
 * passes by running a number of frames. The navigation mesh and the ride in use are shared by the
 * whole process and are cleared after each test. The last two tests build figures from templates,
 * which ties the template format to the same views.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/CleanerUnitView.h"
#include "characters/common/CustomerUnitView.h"
#include "characters/common/EnvHorseAudioItem.h"
#include "characters/common/LoaderUnitView.h"
#include "characters/common/ParkingHorseUnitView.h"
#include "characters/common/PetUnitView.h"
#include "characters/common/ReceptionUnitView.h"
#include "characters/common/RoleSkinSaoBaView.h"
#include "characters/common/RoleSkinView.h"
#include "characters/common/UnitViewComponents.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "engine/ui/UiComponents.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Level::AnimationType;
using Game::Level::CustomerUnitView;
using Game::Level::UnitView;

// A guest figure as the templates build it: the view and agent on the root, the animator
// (the unit controller of the content) on the model child, eyes, wine and tea props.
class UnitViewTest : public TestSupport::EngineTest {
protected:
    UnitViewTest() {
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Guest");
        // The root stays inactive until the parts are assigned, because the view looks for its
        // animator and its need marker on waking.
        root->SetActive(false);
        Engine::Ref<Engine::GameObject> model = Engine::GameObject::Create("Model");
        model->transform().SetParent(&root->transform());
        model->AddComponent<Engine::Animator>()->controller = "Animators/Unit";
        eyes = Prop("Eyes", *model);
        wine = Prop("Wine", *model);
        tea = Prop("Tea", *model);
        Engine::Ref<Engine::GameObject> need = Engine::GameObject::Create("Need");
        // The marker hangs under the eyes and is not handed to the view, which has to find it by
        // itself.
        need->transform().SetParent(&eyes->transform());
        agent = root->AddComponent<Engine::NavMeshAgent>();
        view = root->AddComponent<CustomerUnitView>();
        view->eyes = eyes;
        view->wine = wine;
        view->tea = tea;
        // Waking happens here, so the animator can be asked for only after this line.
        root->SetActive(true);
        animator = view->animator();
    }
    ~UnitViewTest() override {
        // Both are global: a baked mesh or a leftover ride id would change arrival checks and
        // layer weights in later tests.
        Engine::NavMesh::Clear();
        Game::LoadResourceController::RideId_using = 0;
    }

    static Engine::Ref<Engine::GameObject> Prop(const char* name, Engine::GameObject& parent) {
        Engine::Ref<Engine::GameObject> prop = Engine::GameObject::Create(name);
        prop->transform().SetParent(&parent.transform());
        return prop;
    }

    // The one carry or ride layer at full weight, or -1 when none is.
    int WeightedLayer() const {
        int found = -1;
        // Layer 0 is skipped because the base layer stays at weight 1. The loop goes on after a
        // hit so that a second weighted layer fails the test, and a layer at partial weight is not
        // counted.
        for (int layer = 1; layer < animator->layerCount(); ++layer) {
            if (animator->GetLayerWeight(layer) == 1.0f) {
                EXPECT_EQ(found, -1) << "two layers weighted";
                found = layer;
            }
        }
        return found;
    }

    Engine::Ref<Engine::GameObject> eyes, wine, tea;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<CustomerUnitView> view;
    Engine::Ref<Engine::Animator> animator;
};

TEST_F(UnitViewTest, FindsItsAnimatorAndHidesTheNeedMarkerWhenItWakes) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->layerCount(), 11);
    ASSERT_NE(view->Need(), nullptr);
    EXPECT_EQ(view->Need()->name(), "Need");
    EXPECT_FALSE(view->Need()->gameObject().activeSelf());
}

TEST_F(UnitViewTest, CarryAndRideLayerWeights) {
    struct Case {
        int inventories;
        int rideIndex;
        int layer;
    };
    // On foot, no goods weight no layer, 3 and 6 weight layer 1, and 7 weights layer 2. When
    // riding, the cases fit a pair of layers for each ride index: 2 x index + 1 with empty hands
    // and one higher with goods. Index 2 gives 5 and 6, and index 1 with nine goods gives 4. Index
    // 4 ends at layer 10, which together with the base makes eleven.
    const Case cases[] = {{0, 0, -1}, {3, 0, 1}, {6, 0, 1}, {7, 0, 2},
                          {0, 2, 5},  {1, 2, 6}, {0, 4, 9}, {9, 1, 4}};
    for (const Case& c : cases) {
        // The view is not reset between cases, so each one also proves that the layer weighted by
        // the case before it was released.
        view->RideIndex = c.rideIndex;
        view->Walk(c.inventories);
        EXPECT_EQ(WeightedLayer(), c.layer) << c.inventories << " carried, ride " << c.rideIndex;
        EXPECT_EQ(view->Inventories, c.inventories);
        EXPECT_EQ(view->layerCount, 11);
    }
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer is never weighted here";
}

TEST_F(UnitViewTest, ASingleLayerAnimatorOnlyRecordsTheCount) {
    std::string error;
    animator->SetController(Engine::AnimatorController::Parse(
        nlohmann::ordered_json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
        error));
    // The argument is the number of goods carried, not a layer index. With a single layer there is
    // no carry layer to weight, so the count is stored and the base keeps its weight.
    view->SetLayerWeight(4);
    EXPECT_EQ(view->layerCount, 1);
    EXPECT_EQ(view->Inventories, 4);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
}

TEST_F(UnitViewTest, IdleOverAWalkOnlyClearsTheWalkFlag) {
    view->Walk(0);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_TRUE(animator->GetBool("iswalk"));
    // Kept to show that the later Idle call leaves the remembered animation alone, its start time
    // included.
    const float startedAt = view->currentAnimationTime();
    view->Idle(0);
    EXPECT_FALSE(animator->GetBool("iswalk"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the animator's own transition";
    EXPECT_EQ(view->currentAnimation(), AnimationType::Walk) << "the remembered play stays";
    EXPECT_EQ(view->currentAnimationTime(), startedAt);

    // Moves the idle state on by 0.3 seconds; a restart would show up as a state time that has
    // gone back.
    animator->Update(0.3f);
    const float idleTime = animator->CurrentStateTime();
    view->Idle(0); // already idle: nothing restarts
    EXPECT_EQ(animator->CurrentStateTime(), idleTime);
    EXPECT_EQ(view->currentAnimation(), AnimationType::Walk);

    // A wave is not a walk, so clearing the walk flag would not end it, and Idle has to be played
    // and remembered as an animation of its own.
    view->Wave();
    view->Idle(0); // over a wave it plays Idle as a new animation
    EXPECT_EQ(view->currentAnimation(), AnimationType::Idle);
}

TEST_F(UnitViewTest, PlaysByNameAndReplaysTheRememberedAnimation) {
    // The numbered calls add a suffix only above 1: Clean(2) plays "Clean_2", while Clean(1) plays
    // plain "Clean". Some methods play a state with another name, such as Parking with "Welcome".
    // Idle stands last, after the bartender's play, so it starts from something other than a walk.
    const std::pair<std::function<void()>, const char*> plays[] = {
        {[&] { view->Clean(2); }, "Clean_2"},    {[&] { view->Clean(3); }, "Clean_3"},
        {[&] { view->Clean(1); }, "Clean"},      {[&] { view->Walk_S(3); }, "Walk_3"},
        {[&] { view->Parking(); }, "Welcome"},   {[&] { view->PlayerClean(); }, "Clean"},
        {[&] { view->Server("Work"); }, "Work"}, {[&] { view->Bartender(); }, "DropWine"},
        {[&] { view->Idle(); }, "Idle"}};
    for (const auto& [play, state] : plays) {
        play();
        EXPECT_EQ(animator->CurrentStateName(), state);
    }
    view->Sit();
    view->Server("Jump"); // by name: not remembered
    // Replays Sit and takes the new count along: seven is enough for layer 2 on foot, so the layer
    // shows that the count was applied too.
    view->UpdateCurrentAnimation(7);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_EQ(WeightedLayer(), 2);
}

TEST_F(UnitViewTest, EveryPlayTakesThePropsOffAndTheEyesShowThreeSecondsIntoSleep) {
    view->Bartender();
    EXPECT_TRUE(wine->activeSelf());
    // The wine is still out after SitDrink, while the walk below, which has no use for a prop,
    // puts it away.
    view->Service(AnimationType::SitDrink);
    EXPECT_TRUE(wine->activeSelf());
    view->Walk(0);
    EXPECT_FALSE(wine->activeSelf());

    // Puts the eyes away first, so that their return can only come from sleeping.
    eyes->SetActive(false);
    view->Sleep();
    // At sixty frames a second, 170 frames are about 2.83 seconds and 190 about 3.17, so the two
    // checks lie on either side of the three-second mark at frame 180.
    RunFrames(170);
    EXPECT_FALSE(eyes->activeSelf());
    RunFrames(20);
    EXPECT_TRUE(eyes->activeSelf());
    view->Walk(0);
    EXPECT_FALSE(eyes->activeSelf());

    // The wait must be dropped when another animation starts. The 200 frames run past the mark, so
    // a reveal that was still pending would show here.
    view->Sleep();
    view->Walk(0); // woken before the eyes showed
    RunFrames(200);
    EXPECT_FALSE(eyes->activeSelf());
}

TEST_F(UnitViewTest, ArrivalNeedsThePathAndRest) {
    EXPECT_FALSE(view->IsAIArrival()) << "no mesh";
    ASSERT_TRUE(Engine::NavMesh::Bake(
        std::vector<Engine::NavBox>{
            {{0, -0.5f, 0}, {10, 1, 10}, Engine::Quaternion::identity(), Engine::NavBox::Kind::Walkable}},
        "test"));
    // One frame runs after the bake, before the agent is given a destination on the new mesh.
    RunFrames(1);
    // The destination is the figure's own place, so the distance is already 0. Only the pending
    // path keeps this from counting as an arrival, which is why distance alone is not enough.
    agent->SetDestination(view->Position());
    EXPECT_FALSE(view->IsAIArrival()) << "a pending path, at distance 0";
    RunFrames(1);
    EXPECT_TRUE(view->IsAIArrival());
    // Three units away is still inside the walkable box, so the agent gets a real path and is
    // under way after ten frames.
    agent->SetDestination(view->Position() + Engine::Vector3{3, 0, 0});
    RunFrames(10);
    EXPECT_FALSE(view->IsAIArrival()) << "on its way";
    // A disabled agent must answer false and not report an arrival it can no longer judge.
    agent->SetEnabled(false);
    EXPECT_FALSE(view->IsAIArrival()) << "a disabled agent";
}

TEST_F(UnitViewTest, RideIndexFollowsTheRideInUse) {
    // Rides 3 to 6 share index 3, and ride 7 has index 4. The view picks a pair of animation
    // layers by this index and not by the ride id.
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 4}};
    for (const auto& [ride, index] : table) {
        Game::LoadResourceController::RideId_using = ride;
        view->RideIdle();
        EXPECT_EQ(view->RideIndex, index) << "ride " << ride;
    }
    // Id 9 is outside the table, so the index keeps the value of the last row. The expected 4
    // therefore depends on the table ending with ride 7. Empty hands at index 4 give layer 2 x 4 +
    // 1 = 9.
    Game::LoadResourceController::RideId_using = 9;
    view->RideIdle();
    EXPECT_EQ(view->RideIndex, 4) << "an unknown ride leaves it";
    EXPECT_EQ(WeightedLayer(), 9) << "riding empty-handed on pair 4";
}

TEST_F(UnitViewTest, RoleSkinShowsTheSkinOfTheLevel) {
    Engine::Ref<Game::Level::RoleSkinView> skins =
        Engine::GameObject::Create("Skins")->AddComponent<Game::Level::RoleSkinView>();
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(Engine::GameObject::Create("Skin" + std::to_string(i)));
        skins->lvlArray.push_back({i, objects.back()});
    }
    // Levels 3 and -1 have no entry and must leave all three skins hidden; the shown value -1
    // stands for that, since no index equals it. Level 0 follows level 2 on the same object, so
    // the earlier skin must also be switched off.
    const std::pair<int, int> cases[] = {{2, 2}, {0, 0}, {3, -1}, {-1, -1}};
    for (const auto& [level, shown] : cases) {
        skins->RefSkin(level);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(objects[i]->activeSelf(), i == shown) << "level " << level << " skin " << i;
    }
}

TEST_F(UnitViewTest, HorseNeighsAtTheFirstStopAfterAWalkThenEveryTenth) {
    Engine::Ref<Engine::GameObject> horse = Engine::GameObject::Create("Horse");
    Engine::Ref<Engine::AudioSource> source = horse->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    Engine::Ref<Game::Level::EnvHorseAudioItem> sounds =
        horse->AddComponent<Game::Level::EnvHorseAudioItem>();
    // Counts the plays whose clip starts with the cry's name and goes on after it. The name itself
    // has 13 characters, so the size check demands a suffix and leaves out the bare name.
    auto neighs = [&] {
        int count = 0;
        for (const auto& event : Engine::AudioBackend::Events())
            count += event.action == Engine::AudioBackend::Action::Play &&
                     event.clip.find("env_hoursecry") == 0 && event.clip.size() > 13;
        return count;
    };
    // Drops whatever was recorded up to here, so the counts start from zero.
    Engine::AudioBackend::Clear();
    std::vector<int> after;
    for (int i = 0; i < 11; ++i) {
        sounds->PlayHorseJiao(false);
        after.push_back(neighs());
    }
    // Eleven stops in a row: the first one neighs, the second to the tenth are silent, and the
    // eleventh neighs again. Index 9 is the tenth call, still at one neigh, and index 10 is the
    // eleventh, at two.
    EXPECT_EQ(after.front(), 1);
    EXPECT_EQ(after[9], 1);
    EXPECT_EQ(after[10], 2);
    // This twelfth stop is silent and leaves the count of stops far from its next neigh. The one
    // heard after the walk can then only come from the walk.
    sounds->PlayHorseJiao(false);
    sounds->PlayHorseJiao(true);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(Engine::AudioBackend::Count(Engine::AudioBackend::Action::Play, "env_horesewalk"), 1);
    sounds->PlayHorseJiao(true); // already looping: not restarted
    EXPECT_EQ(Engine::AudioBackend::Count(Engine::AudioBackend::Action::Play, "env_horesewalk"), 1);
    sounds->PlayHorseJiao(false);
    EXPECT_EQ(neighs(), 3) << "a walk in between makes the next stop neigh";
}

TEST_F(UnitViewTest, ParkingRiderAndPetBadge) {
    Engine::Ref<Game::Level::ParkingHorseUnitView> horse =
        Engine::GameObject::Create("Horse")->AddComponent<Game::Level::ParkingHorseUnitView>();
    // Without a rider the call has to return quietly. The guest's animator is lent as the rider
    // just after it.
    horse->PlayWalk(); // no rider: nothing
    horse->rider = animator;
    horse->PlayWave();
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    horse->PlayWalk();
    EXPECT_TRUE(animator->GetBool("iswalk"));
    EXPECT_EQ(animator->CurrentStateName(), "Walk");

    // The hotel number is static and is read when the pet wakes: 2 leads to the sprite
    // "Cash2type1". It is set before the activation and put back to 1 at the end for the tests
    // that follow.
    Game::LoadResourceController::OpeningHotel = 2;
    Engine::Ref<Engine::GameObject> pet = Engine::GameObject::Create("Pet");
    pet->SetActive(false);
    // This local view hides the fixture's guest view for the rest of the test.
    Engine::Ref<Game::Level::PetUnitView> view = pet->AddComponent<Game::Level::PetUnitView>();
    view->cashImage = Engine::GameObject::Create("Cash")->AddComponent<Engine::Image>();
    view->rewardText = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    view->reward = Engine::GameObject::Create("Badge");
    pet->SetActive(true);
    EXPECT_EQ(view->cashImage->sprite, "UITexture/Money/Cash2type1");
    view->SetPetRewardText(35);
    EXPECT_EQ(view->rewardText->text, "35");
    view->SetPetReward(false);
    EXPECT_FALSE(view->reward->activeSelf());
    Game::LoadResourceController::OpeningHotel = 1;
}

} // namespace

namespace {

TEST_F(UnitViewTest, WorkerViewsShowTheStarOfTheirLevelAndTheirEffects) {
    Engine::Ref<Engine::GameObject> worker = Engine::GameObject::Create("Cleaner");
    // Kept inactive during wiring, because waking is what stops the particles and hides the
    // clearing effect; both must be assigned by then.
    worker->SetActive(false);
    Engine::Ref<Game::Level::CleanerUnitView> cleaner = worker->AddComponent<Game::Level::CleanerUnitView>();
    cleaner->particles = Engine::GameObject::Create("Sparkle")->AddComponent<Engine::ParticleSystem>();
    cleaner->clearVfx = Engine::GameObject::Create("Clear");
    cleaner->prop = Engine::GameObject::Create("Feed");
    for (int i = 0; i < 3; ++i)
        cleaner->stars.push_back(Engine::GameObject::Create("Star"));
    cleaner->skinView = Engine::GameObject::Create("Skins")->AddComponent<Game::Level::RoleSkinView>();
    cleaner->skinView->lvlArray = {{0, Engine::GameObject::Create("Plain")},
                                   {1, Engine::GameObject::Create("Fancy")}};
    worker->SetActive(true);
    EXPECT_FALSE(cleaner->particles->isPlaying()) << "stopped when the view wakes";
    EXPECT_FALSE(cleaner->clearVfx->activeSelf());

    cleaner->PlayUnitParticles(1);
    EXPECT_TRUE(cleaner->particles->isPlaying());
    // The level is used as a zero-based index: level 1 lights the second of the three stars and
    // switches the other two off.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cleaner->stars[i]->activeSelf(), i == 1);
    // The worker view passes the level on to its skin view, where level 1 picks the entry with
    // that level and hides the other.
    cleaner->PlaySkinView(1);
    EXPECT_FALSE(cleaner->skinView->lvlArray[0].skin->activeSelf());
    EXPECT_TRUE(cleaner->skinView->lvlArray[1].skin->activeSelf());
    cleaner->PlayClearVfx(true);
    EXPECT_TRUE(cleaner->clearVfx->activeSelf());
    cleaner->Feed(false);
    EXPECT_FALSE(cleaner->prop->activeSelf());

    Engine::Ref<Game::Level::LoaderUnitView> loader =
        Engine::GameObject::Create("Loader")->AddComponent<Game::Level::LoaderUnitView>();
    loader->stars = {Engine::GameObject::Create("Star"), Engine::GameObject::Create("Star")};
    // Level 5 matches neither of the two stars. It must not read past the list, and both stars end
    // up hidden.
    loader->PlayUnitParticles(5); // a level beyond the stars shows none
    EXPECT_FALSE(loader->stars[0]->activeSelf());
    EXPECT_FALSE(loader->stars[1]->activeSelf());
}

TEST_F(UnitViewTest, SkinsAreColoursOfTheRenderer) {
    Engine::Ref<Engine::MeshRenderer> body =
        Engine::GameObject::Create("Body")->AddComponent<Engine::MeshRenderer>();
    view->skinRenderer = body;
    view->SetSkinMaterial(); // an empty list changes nothing
    EXPECT_EQ(body->color, Engine::Color::white());
    // With a single entry there is only one colour to take, so the result is certain.
    view->skinMaterials = {Engine::Color{0.5f, 0.2f, 0.1f, 1.0f}};
    view->SetSkinMaterial();
    EXPECT_EQ(body->color, (Engine::Color{0.5f, 0.2f, 0.1f, 1.0f}));

    Engine::Ref<Engine::GameObject> broom = Engine::GameObject::Create("Broom");
    // The colour is applied when the component wakes, so the renderer and the colour are set while
    // the object is inactive. The same renderer is used again, and the green must replace the
    // colour set above.
    broom->SetActive(false);
    Engine::Ref<Game::Level::RoleSkinSaoBaView> skin = broom->AddComponent<Game::Level::RoleSkinSaoBaView>();
    skin->meshRenderer = body;
    skin->material = Engine::Color{0, 1, 0, 1};
    broom->SetActive(true);
    EXPECT_EQ(body->color, (Engine::Color{0, 1, 0, 1}));
}

} // namespace

namespace {

TEST_F(UnitViewTest, TemplatesNameTheAgentTheAnimatorAndTheViews) {
    // The template names its components as strings, so their types have to be registered before it
    // is parsed and built.
    Game::Level::RegisterUnitViewComponents();
    Engine::LogCapture log;
    // The view refers to the eyes by the id "eyes", which belongs to a node two levels below it.
    // The reference can be resolved only once the whole tree is known.
    const Engine::Template guest = Engine::Template::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Guest", "tag": "Customer",
        "components": [{"type": "NavMeshAgent", "fields": {"speed": 2.24, "stoppingDistance": 0.2, "autoBraking": false}},
                       {"type": "CustomerUnitView", "fields": {"requiredStableTime": 0.2, "eyes": {"ref": "eyes"}}}],
        "children": [{"name": "Model", "components": [{"type": "Animator", "fields": {"controller": "Animators/Unit", "speed": 1.5}}],
                      "children": [{"name": "Eyes", "id": "eyes"}]}]})"),
                                                              "Prefabs/TestGuest");
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(guest);
    ASSERT_NE(copy, nullptr);
    // Warnings count here as well, which is stricter than the test of the loaded templates below,
    // where errors alone must be absent.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0);
    Engine::Ref<CustomerUnitView> guestView = copy->GetComponent<CustomerUnitView>();
    ASSERT_NE(guestView, nullptr);
    EXPECT_FLOAT_EQ(guestView->requiredStableTime, 0.2f);
    ASSERT_NE(guestView->agent(), nullptr);
    EXPECT_FLOAT_EQ(guestView->agent()->stoppingDistance, 0.2f);
    EXPECT_FALSE(guestView->agent()->autoBraking);
    ASSERT_NE(guestView->animator(), nullptr);
    // The animator sits on the Model child, not next to the view. The speed of 1.5 shows that the
    // view found the one this template describes.
    EXPECT_FLOAT_EQ(guestView->animator()->speed, 1.5f);
    EXPECT_EQ(guestView->animator()->layerCount(), 11);
    ASSERT_NE(guestView->eyes, nullptr);
    EXPECT_EQ(guestView->eyes->name, "Eyes");
}

} // namespace

namespace {

TEST_F(UnitViewTest, TheGuestAndReceptionistTemplatesBuildTheirFigures) {
    // The loaded prefabs are full figures, so the interface and world components are registered
    // along with the unit views before anything is built.
    Engine::UiComponents::Register();
    Engine::WorldComponents::Register();
    Game::Level::RegisterUnitViewComponents();
    Engine::LogCapture log;
    Engine::Ref<Engine::GameObject> guest = Engine::Instantiate(Engine::Template::Load("Prefabs/Guest"));
    Engine::Ref<Engine::GameObject> desk =
        Engine::Instantiate(Engine::Template::Load("Prefabs/Receptionist"));
    ASSERT_NE(guest, nullptr);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    Engine::Ref<CustomerUnitView> figure = guest->GetComponent<CustomerUnitView>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(guest->tag, "Customer");
    ASSERT_NE(figure->agent(), nullptr);
    ASSERT_NE(figure->animator(), nullptr);
    EXPECT_EQ(figure->animator()->layerCount(), 11);
    // These include states that the views play by name, such as "Clean_2" for Clean(2) and
    // "Walk_3" for Walk_S(3). A state missing from the controller is reported here by its name.
    for (const char* state :
         {"Walk", "Idle", "Sleep", "Work", "Walk_2", "Walk_3", "Clean_2", "Clean_3", "Run", "Jump"})
        EXPECT_TRUE(figure->animator()->HasState(state)) << state;
    ASSERT_NE(figure->Need(), nullptr);
    // The marker's own flag is checked, since the eyes above it are inactive too and would hide it
    // in any case.
    EXPECT_FALSE(figure->Need()->gameObject().activeSelf());
    // The courier's trigger reacts to exactly this tag, so a marker with another one would not
    // stop it.
    EXPECT_EQ(figure->Need()->gameObject().tag, "Need");
    EXPECT_NE(figure->Need()->Find("icon"), nullptr);
    EXPECT_NE(figure->eyes, nullptr);
    EXPECT_FALSE(figure->eyes->activeSelf());

    Engine::Ref<Game::Level::ReceptionUnitView> receptionist =
        desk->GetComponent<Game::Level::ReceptionUnitView>();
    ASSERT_NE(receptionist, nullptr);
    ASSERT_NE(receptionist->particles, nullptr);
    // The particles must be still once the figure has woken, as with the cleaner above.
    EXPECT_FALSE(receptionist->particles->isPlaying());
    receptionist->Reception();
    EXPECT_EQ(receptionist->animator()->CurrentStateName(), "Reception");
}

} // namespace
