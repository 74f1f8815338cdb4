#include "tests/playthrough/PlayDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Playthrough {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kArrived = 0.3f;          // near enough to a goal's centre to stand on it
constexpr float kWalkSpeed = 3.38f;       // units per second of a fresh player
constexpr long kStepFrames = 12;          // a walk is re-aimed this often
constexpr long kWaitFrames = 30;          // a wait for the game to move on
constexpr float kBuyPadNearSign = 8.0f;   // a buy pad belongs to the sign nearest it
constexpr int kWindowTries = 12; // taps on a window's buttons before it counts as one the driver cannot close
// The sign of an area's buy pad: it shows while the player stands there and closes as the player
// walks on.
constexpr const char* kWindowOfTheAreaPad = "AreaUpWindowHudMediator";

// What closes each window a player meets on the way (its buttons as the screen shows them; a
// second one is tried when the first does not close it). The map is special: the next hotel's
// card is tapped to open it (see WindowCommand).
struct WindowButton {
    const char* window;
    const char* button;
    const char* otherButton = nullptr;
    std::optional<int> guideStep = std::nullopt; // only while this guide step runs
};
const WindowButton kWindowButtons[] = {
    // The guide asks for a power upgrade before the character window may close.
    {"PersonHudMediator", "PersonHud/Bottom/UpButton", nullptr, 8},
    {"JumpOverHudMediator", "JumpOverHud/Btn_Close"},
    {"ComAwardHudMediator", "ComAwardHud/Panel/SureButton"},
    {"LevelUpHudMediator", "LevelUpHud/Panel/GetButton"},
    {"RoomUpgradeHudMediator", "RoomUpgradeHud/Slots/Slot0/Button", "RoomUpgradeHud/Slots/Slot1/Button"},
    {"VPopUpAwardHubMediator", "VPopUpAwardHub/Panel/Close"},
    {"AdsCashPropMediator", "AdsCashProp/Panel/CloseButton", "AdsCashProp/PetDesc/CloseButton"},
    {"SignInHudMediator", "SignInHud/Buttons/GetButton", "SignInHud/Title/CloseButton"},
    {"ToDayTaskHudMediator", "ToDayTaskHud/Title/CloseButton"},
    {"VipHubMediator", "VipHub/Panel/CloseButton"},
    {"RunBrotherMediator", "RunBrotherHud/Panel/CloseButton"},
    {"PersonHudMediator", "PersonHud/Title/CloseButton"},
    {"SurveyHudMediator", "SurveyHud/Content/CloseButton", "SurveyHud/Content/SureButton"},
    {"ShoppingHudMediator", "ShoppingHud/Head/CloseButton"},
    {"LevelProgressHudMediator", "LevelProgressHud/Banner/Title/CloseButton"},
    {"AdsVerLevelProgressHudMediator", "AdsVerLevelProgressHud/Banner/Title/CloseButton"},
    {"PassCardHudMediator", "PassCardHud/Title/CloseButton"},
    {"AdsVerPassCardHudMediator", "AdsVerPassCardHud/Title/Caption/CloseButton"},
    {"SpecialOfferHudMediator", "SpecialOfferHud/Fade/Panel/CloseButton"},
    {"ActivityHudMediator", "ActivityHud/Fade/Panel/CloseButton"},
    {"NotEnoughCashHudMediator", "NotEnoughCashHud/Panel/CloseButton"},
    {"CashActiveHudMediator", "CashActiveHud/Header/CloseButton"},
    {"KnapsackHudMediator", "KnapsackHud/Panel/CloseButton"},
    {"AffirmHudMediator", "AffirmHud/Panel/CancelButton", "AffirmHud/Panel/AffirmButton"},
    {"MapPopHudMediator", "MapPopHud/Main/JoinButton"},
};

const WindowButton* ButtonsOf(const DriveView& view) {
    for (const WindowButton& entry : kWindowButtons)
        if (view.window == entry.window && (!entry.guideStep || view.guide == entry.guideStep)) return &entry;
    return nullptr;
}

std::string Wait(long frames) {
    return std::to_string(frames) + " stick 0 0";
}

template <class Items, class Position>
auto Nearest(const Items& items, Point from, Position position) -> decltype(&*items.begin()) {
    decltype(&*items.begin()) best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& item : items) {
        const float distance = HorizontalDistance(position(item), from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &item;
        }
    }
    return best;
}

const Pad* NearestPad(const DriveView& view, Point from, const std::string& type) {
    const Pad* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Pad& pad : view.pads) {
        if (pad.type != type) continue;
        const float distance = HorizontalDistance(pad.at, from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &pad;
        }
    }
    return best;
}

} // namespace

PlayDriver::Stick PlayDriver::StickToward(Point from, Point to, float cameraYaw) {
    const float heading = std::atan2(to.x - from.x, to.z - from.z);
    const float angle = heading - cameraYaw * kDegToRad;
    return {std::sin(angle), std::cos(angle)};
}

std::optional<DriveView> PlayDriver::PlayUntil(const std::function<bool(const DriveView&)>& done,
                                               double gameSecondsLimit) {
    for (;;) {
        if (!waitsForCommand_) {
            const std::optional<std::string> line = hotel_.ReadReply();
            if (!line) return last_;
            if (line->starts_with("refused ")) {
                journal_.push_back("the game refused a command: " + *line);
                hotel_.Send(Wait(kWaitFrames));
                continue;
            }
            std::optional<DriveView> view = DriveView::Parse(*line);
            if (!view) {
                journal_.push_back("unreadable state line: " + *line);
                return last_;
            }
            NoteChanges(*view);
            last_ = std::move(view);
            waitsForCommand_ = true;
        }
        // The game waits for the next command until the caller's goal is reached.
        if (done(*last_) || last_->time > gameSecondsLimit) return last_;
        const std::string command = NextCommand(*last_);
        if (std::getenv("PLAYTHROUGH_TRACE"))
            std::fprintf(stderr, "t %s h %s lv %s cash %s st %s pad %s at %s win %s guide %s/%s compass %s $%s piles %zu -> %s\n",
                         last_->fields["time"].c_str(), last_->fields["hotel"].c_str(), last_->fields["level"].c_str(),
                         last_->fields["cash"].c_str(), last_->state.c_str(), last_->pad.c_str(),
                         last_->fields["player"].c_str(), last_->window.c_str(), last_->fields["guide"].c_str(),
                         last_->fields["guide_screen"].c_str(), last_->fields["compass"].c_str(),
                         last_->fields["compass_price"].c_str(), last_->piles.size(), command.c_str());
        hotel_.Send(command);
        waitsForCommand_ = false;
    }
}

void PlayDriver::Note(const DriveView& view, const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%8.1f s  ", view.time);
    journal_.push_back(at + what);
}

void PlayDriver::NoteChanges(const DriveView& view) {
    if (!view.playing()) return;
    if (!last_ || !last_->playing() || last_->hotel != view.hotel)
        Note(view, "hotel " + std::to_string(*view.hotel) + " level " + std::to_string(view.level) + " cash " +
                       std::to_string(view.cash));
    else if (last_->level != view.level)
        Note(view, "level " + std::to_string(view.level) + " cash " + std::to_string(view.cash));
    if (last_ && last_->window != view.window && view.window != "-") Note(view, "window " + view.window);
}

std::string PlayDriver::WalkTo(const DriveView& view, Point goal, const char* why) {
    const Point from = *view.player;
    const float distance = HorizontalDistance(from, goal);
    if (goal_ != why) {
        goal_ = why;
    }
    if (distance <= kArrived) return Wait(kWaitFrames);
    const Stick stick = StickToward(from, goal, view.yaw);
    const long frames = std::clamp(static_cast<long>(std::ceil(distance / kWalkSpeed * 60.0f)), 1L, kStepFrames);
    char command[96];
    std::snprintf(command, sizeof command, "%ld stick %.3f %.3f", frames, stick.x, stick.y);
    return command;
}

std::optional<std::string> PlayDriver::WindowCommand(const DriveView& view) {
    if (view.window == "-" || view.window == kWindowOfTheAreaPad) {
        windowTries_ = 0;
        return std::nullopt;
    }
    ++windowTries_;
    if (view.window == "MapHudMediator") {
        // The map flies to the next hotel first; its card then stands where the hotel shows.
        if (windowTries_ < 3) return Wait(60);
        return std::to_string(kWaitFrames) + " click MapHud/Cards/Card" + std::to_string(view.hotel.value_or(1) + 1);
    }
    const WindowButton* buttons = ButtonsOf(view);
    if (!buttons || windowTries_ > kWindowTries) {
        // Never the back key: on the main HUD a second press quits the game.
        if (windowTries_ == kWindowTries + 1 || (!buttons && windowTries_ == 1)) unknownWindows_.push_back(view.window);
        return std::nullopt;
    }
    const bool other = buttons->otherButton && windowTries_ % 4 == 0;
    return std::to_string(kWaitFrames) + " click " + (other ? buttons->otherButton : buttons->button);
}

std::string PlayDriver::NextCommand(const DriveView& view) {
    std::string command = Decide(view);
    const bool walks = command.find(" stick ") != std::string::npos && command.find(" stick 0 0") == std::string::npos;
    // A finger on the joystick is lifted before a tap elsewhere, as a player's would be.
    if (stickHeld_ && !walks && command.find(" stick ") == std::string::npos) command = "1 stick 0 0";
    stickHeld_ = walks;
    return command;
}

std::string PlayDriver::Decide(const DriveView& view) {
    if (!view.playing()) return Wait(60);
    if (std::optional<std::string> window = WindowCommand(view)) return *window;
    // The guide's mask lets only its control through: tap it.
    if (view.guideScreen && view.fields.at("guide_at") == "-") {
        char command[64];
        std::snprintf(command, sizeof command, "%ld tap 0 %.0f %.0f", kWaitFrames, view.guideScreen->x,
                      view.guideScreen->y);
        return command;
    }
    if (!view.joystick) return Wait(kWaitFrames);
    const Point at = *view.player;
    // Work in hand goes on: a bed being cleaned, a pad being paid, a guest being served.
    if (view.state == "PlayerCleaningState") return Wait(kWaitFrames);
    if (view.pad == "BuyUpdate" && view.cash > 0 && view.state == "PlayerOnItemState") return Wait(kWaitFrames);

    if (const Pad* travel = NearestPad(view, at, "Elevator")) return WalkTo(view, travel->at, "elevator");
    if (const Pad* travel = NearestPad(view, at, "ShowHud")) return WalkTo(view, travel->at, "elevator");
    if (const Pad* bed = NearestPad(view, at, "Clean")) return WalkTo(view, bed->at, "bed");
    if (view.compass && view.compassPrice && *view.compassPrice <= view.cash) {
        const Pad* buy = NearestPad(view, *view.compass, "BuyUpdate");
        if (buy && HorizontalDistance(buy->at, *view.compass) < kBuyPadNearSign)
            return WalkTo(view, buy->at, "buy pad");
    }
    if (const Pile* pile = Nearest(view.piles, at, [](const Pile& p) { return p.at; }))
        return WalkTo(view, pile->at, "cash");
    if (const Pad* desk = NearestPad(view, at, "ReceptionDesk")) return WalkTo(view, desk->at, "desk");
    return Wait(kWaitFrames);
}

} // namespace Playthrough
