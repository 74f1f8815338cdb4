/*
 * Builds the one-line report of the game that a driving program reads between commands. Compose
 * fetches the shared LoadResourceController and passes it, or the manager and view it holds, to a
 * series of helpers, each of which appends its key and value pairs to the same Line. The order of
 * these calls is the order of the keys, so moving one changes the format. Game objects can be
 * absent, for instance before a level stands, and a helper then still writes its keys, mostly with
 * a dash as the value.
 */
#include "app/DriveState.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <typeinfo>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerState.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/core/TypeName.h"
#include "framework/ui/HudManager.h"
#include "engine/core/SceneObject.h"
#include "places/common/CashPileView.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemController.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"
#include "services/guide/EventPenetrate.h"
#include "services/guide/GuideMask.h"
#include "services/hud/GamePlayHudMediator.h"

namespace Hotel {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Level::ItemType;

// Stands in for a value that does not apply. Leaving the value out would shift every later pair
// for a reader that splits at spaces.
constexpr const char* kNone = "-";

// These names are part of the line's format, so they must stay free of spaces and of the '@' and
// ';' that separate pads. There is no default case, which lets a compiler warn about an enumerator
// that is not listed; a value outside the list falls through to "None".
const char* PadName(ItemType type) {
    switch (type) {
    case ItemType::None: return "None";
    case ItemType::Clean: return "Clean";
    case ItemType::CashPile: return "CashPile";
    case ItemType::BuyUpdate: return "BuyUpdate";
    case ItemType::ReceptionDesk: return "ReceptionDesk";
    case ItemType::DropInventory: return "DropInventory";
    case ItemType::ShowHud: return "ShowHud";
    case ItemType::GetInventory: return "GetInventory";
    case ItemType::Ads: return "Ads";
    case ItemType::Bartender: return "Bartender";
    case ItemType::Parking: return "Parking";
    case ItemType::Elevator: return "Elevator";
    case ItemType::HorseMews: return "HorseMews";
    case ItemType::BonfirePlace: return "BonfirePlace";
    }
    return "None";
}

// The class name without its namespaces ("PlayerIdleState", "SignInHudMediator").
std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Injection::TypeName(type);
    const std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Two decimals and commas without spaces, so that a point stays a single word of the line: (1, 0,
// 2.5) becomes "1.00,0.00,2.50".
std::string World(Vector3 point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", point.x, point.y, point.z);
    return text;
}

// Rounds to whole pixels, and turns a missing point into the dash so that callers can pass on the
// result of OnScreen directly.
std::string Screen(std::optional<Vector2> point) {
    if (!point) return kNone;
    char text[48];
    std::snprintf(text, sizeof text, "%.0f,%.0f", point->x, point->y);
    return text;
}

// Where a world point shows on screen through the game camera; empty behind the camera.
std::optional<Vector2> OnScreen(Vector3 point) {
    const Game::LoadResourceController& hub = Game::LoadResourceController::GetInstance();
    const CameraController* rig = hub.mGameView ? hub.mGameView->CameraController.Get() : nullptr;
    Engine::Ref<Engine::Camera> camera = rig && rig->Camera ? rig->Camera : Engine::Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(point);
    // A point behind the camera would still project to some x and y, which would look like a place
    // to tap. A point inside the half-space ahead is returned even if it lies beyond the edges of
    // the screen.
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2(screen.x, screen.y);
}

// Collects the report as text that starts with "drive", the word by which a reader can tell it
// from a "refused" line. Neither keys nor values are escaped, so a value must not contain a space.
class Line {
public:
    void Add(const char* key, const std::string& value) {
        text_ += ' ';
        text_ += key;
        text_ += ' ';
        // An empty list, such as no pads or no piles, becomes the dash here, so the callers need
        // no case of their own.
        text_ += value.empty() ? kNone : value;
    }
    void Add(const char* key, long value) { Add(key, std::to_string(value)); }
    // Moves the text out, so it is called once, after the last Add.
    std::string Take() { return std::move(text_); }

private:
    std::string text_ = "drive";
};

void AddLevel(Line& line, const Game::GameManager* manager) {
    const Game::Domain::GameModel* model = manager ? manager->Model.get() : nullptr;
    if (!model) {
        // Writes the same four keys in the same order as the normal path below; a key added there
        // has to be added here too.
        for (const char* key : {"hotel", "level", "cash", "stars"})
            line.Add(key, kNone);
        return;
    }
    line.Add("hotel", model->Hotel());
    line.Add("level", model->LoadLvl(0));
    line.Add("cash", model->Cash());
    line.Add("stars", model->LoadStar(Game::Config::StarType::Build));
}

void AddPlayer(Line& line, const Game::GameManager* manager, const Game::UI::GameView* view) {
    const Joystick* stick = view ? view->Joystick.Get() : nullptr;
    line.Add("joystick", stick && stick->isActiveAndEnabled() ? "on" : "off");
    const Game::Level::PlayerController* player = manager ? manager->Player : nullptr;
    const Game::Level::Player::PlayerState* state = player ? player->CurrentState() : nullptr;
    // typeid is applied to the object and not to the pointer, so it names the concrete state class
    // that is active.
    line.Add("state", state ? ShortTypeName(typeid(*state)) : kNone);
    const Game::Level::PlayerView* figure = player ? player->GetPlayerView() : nullptr;
    line.Add("player", figure ? World(figure->transform().position()) : kNone);
    const CameraController* rig = view ? view->CameraController.Get() : nullptr;
    const Engine::Transform* follow = rig ? rig->FollowTra.Get() : nullptr;
    char yaw[16];
    // The heading falls back to 0 and not to the dash when there is no rig or nothing to follow.
    std::snprintf(yaw, sizeof yaw, "%.0f", follow ? follow->localEulerAngles().y : 0.0f);
    line.Add("yaw", yaw);
    // The closest pad is asked for only when the player has a figure in the world; otherwise the
    // dash is written.
    const Game::Level::ItemController* pad = manager && figure ? manager->FindClosestUsedItem() : nullptr;
    line.Add("pad", pad ? PadName(pad->Type()) : kNone);
}

// Chooses between two sources. A raised mask with a target wins: its step replaces the one from
// the list, and only the screen point is filled. Otherwise a visible path gives its end point both
// in the world and on screen, and the step stays the last entry of the list. With neither, a step
// can still be reported while both points are dashes.
void AddGuide(Line& line, const Game::LoadResourceController& hub) {
    std::optional<int> step;
    if (!hub.IngGuidStepList.empty()) step = hub.IngGuidStepList.back();
    std::string at = kNone;
    std::optional<Vector2> screen;
    const Game::Guide::GuideMask* mask = Game::Guide::GuideMask::Instance();
    const Game::Guide::EventPenetrate* filter = mask && mask->GuidIng ? mask->ev.Get() : nullptr;
    if (filter && filter->target) {
        step = mask->GuidIndex;
        if (const auto rect = filter->target->GetComponent<Engine::RectTransform>())
            screen = rect->WorldRect().center();
    } else if (const Game::Guide::AnimatedPathDrawer* path = hub.PathNav.Get(); path && path->IsVisible()) {
        at = World(path->_endPoint);
        // This can be empty while guide_at has a value, namely when the end of the path lies
        // behind the camera.
        screen = OnScreen(path->_endPoint);
    }
    line.Add("guide", step ? std::to_string(*step) : kNone);
    line.Add("guide_at", at);
    line.Add("guide_screen", Screen(screen));
}

void AddCompass(Line& line, Game::GameManager* manager) {
    const Engine::Ref<Engine::Transform> target = manager ? manager->GetCompassRefTarget() : nullptr;
    if (!target) {
        for (const char* key : {"compass", "compass_screen", "compass_price"})
            line.Add(key, kNone);
        return;
    }
    line.Add("compass", World(target->position()));
    line.Add("compass_screen", Screen(OnScreen(target->position())));
    const auto sign = target->gameObject().GetComponent<Game::Level::EntityHudView>();
    const Game::Level::EntityModel* model = sign ? sign->Model() : nullptr;
    // A place already bought shows the price of its next upgrade, one not yet bought the price of
    // purchase. If the target carries no sign, or the sign has no model, the compass position is
    // still reported and only the price is a dash.
    line.Add("compass_price", model ? std::to_string(model->IsPurchased ? model->PriceUpdate : model->PricePurchase)
                                    : std::string(kNone));
}

void AddWindowAndPads(Line& line, const Game::LoadResourceController& hub, const Game::GameManager* manager) {
    std::string window = kNone;
    if (const Game::Managers::HudManager* huds = hub.mHudManager) {
        // Searches from the highest index down and takes the first entry that is not the main HUD,
        // so with the main HUD at 0 and windows at 1 and 2 the one at 2 is named.
        for (int i = huds->AdditionalCount() - 1; i >= 0; --i) {
            const auto* mediator = huds->AdditionalAt(i);
            if (dynamic_cast<const Game::UI::Hud::GamePlayHudMediator*>(mediator)) continue;
            window = ShortTypeName(typeid(*mediator));
            break;
        }
    }
    line.Add("window", window);
    std::string pads;
    if (manager) {
        for (const Game::Level::ItemController* pad : manager->Items()) {
            const Engine::Ref<Engine::Transform> at = pad ? pad->Transform() : nullptr;
            // Every cash pad is registered for the level's life; piles tells where cash lies.
            if (!at || pad->Type() == ItemType::CashPile) continue;
            if (!pads.empty()) pads += ';';
            pads += PadName(pad->Type());
            pads += '@';
            pads += World(at->position());
        }
    }
    line.Add("pads", pads);
}

// The packs of cash lying on the floor, pile by pile: where their middle is and how many.
void AddPiles(Line& line) {
    std::string piles;
    for (const Engine::Ref<Game::Level::CashPileView>& pile :
         Engine::SceneObject::FindObjectsOfType<Game::Level::CashPileView>()) {
        Game::Level::ReplacementAlgorithm* packs = pile->Algorithm();
        if (!packs) continue;
        Vector3 sum;
        int count = 0;
        for (auto* list : {&packs->GetElements(), &packs->GetVipElements()})
            for (const Game::Level::ReplaceableElement& pack : *list)
                if (!pack.IsEmpty) {
                    sum = sum + pack.Position;
                    ++count;
                }
        // A pile without packs is left out, which also keeps the division below from dividing by
        // zero.
        if (count == 0) continue;
        if (!piles.empty()) piles += ';';
        piles += World(sum * (1.0f / static_cast<float>(count))) + '#' + std::to_string(count);
    }
    line.Add("piles", piles);
}

} // namespace

// The manager and the view may be null here; the helpers test for that themselves.
std::string DriveState::Compose(int frame, double time) {
    Line line;
    line.Add("frame", frame);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", time);
    line.Add("time", seconds);
    Game::LoadResourceController& hub = Game::LoadResourceController::GetInstance();
    Game::GameManager* manager = hub.mGameManager;
    AddLevel(line, manager);
    AddPlayer(line, manager, hub.mGameView);
    AddGuide(line, hub);
    AddCompass(line, manager);
    AddWindowAndPads(line, hub, manager);
    AddPiles(line);
    return line.Take();
}

} // namespace Hotel
