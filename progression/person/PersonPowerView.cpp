/*
 * Draws one step of the power ladder and animates the line that joins it to its neighbours.
 * Initialize sets the row's whole look from the table row and the player's level, and because the
 * list reuses rows it has to set both the locked and the unlocked form each time. UpdateLine then
 * moves the line when a step is bought, and an event subscribed to between OnEnable and OnDisable
 * stops that movement.
 */
#include "progression/person/PersonPowerView.h"

#include "data/config/ConstConfig.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "progression/common/TextFormat.h"
#include "progression/person/PowerValue.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;
using Game::Config::PowerAwardType;

namespace {

void SetAlpha(const Engine::Ref<Engine::Text>& text, float alpha) {
    if (text) text->color.a = alpha;
}

void SetPicture(const Engine::Ref<Engine::Image>& image, std::string_view path, int code, bool locked) {
    if (!image) return;
    const std::string name = std::string(path) + std::to_string(code);
    // The picture's name is the path followed by the code, so code 3 loads the path ending in "3".
    // If it does not load, the old sprite stays, but size and tint are still applied.
    if (auto sprite = LoadResourceController::LoadRes<Sprite>(name)) image->sprite = sprite->path;
    image->SetNativeSize();
    image->color = Engine::Color(1.0f, 1.0f, 1.0f, locked ? PersonPowerView::LockedPictureAlpha : 1.0f);
}

} // namespace

// Rows of these two bonuses show AdditionInfo in uplvTextxiao instead of uplvText, use a smaller
// unlock picture and play no particles.
bool PersonPowerView::IsSmallRow(const Config::l_PersonPowerConfig& row) {
    return row.AdditionCode == PowerAwardType::LvGuanShouRu || row.AdditionCode == PowerAwardType::YiDongSuDu;
}

void PersonPowerView::OnEnable() {
    if (_perupVfx) _perupVfx->Stop();
    Events::EventManager::Instance().onEvent(ConstConfig::Event_personpowerResetUpdateLine, this,
                                             [this](const std::any&) { ResetUpdateLine(); });
}

void PersonPowerView::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_personpowerResetUpdateLine, this);
}

void PersonPowerView::Initialize(const Config::l_PersonPowerConfig& row, int level, int topLevel) {
    Config = &row;
    const int code = static_cast<int>(row.AdditionCode);
    if (lvText) lvText->text = TextFormat::Format("{0}级", {Utilities::MathUtil::ConvertIntegerToChinese(row.TargetLv)});
    const auto& explain = ConstConfig::Str_PowerExplain;
    // A code outside the explanation table gives an empty suffix, leaving only the value.
    const std::string_view what = code >= 0 && code < static_cast<int>(explain.size()) ? explain[code] : "";
    if (lvcontentText) lvcontentText->text = PowerValue::Text(row.AdditionValue) + std::string(what);
    if (uplvText) uplvText->text = row.AdditionInfo;

    // A row unlocks once its level is reached: at level 5 the rows up to 5 are open and row 6 is
    // locked.
    const bool locked = level < row.TargetLv;
    SetPicture(treebg, ConstConfig::Spr_PersonPower_bg, code, locked);
    SetPicture(commonImg, ConstConfig::Spr_PersonPower_show, code, locked);
    if (bg) bg->SetEnabled(locked);
    SetAlpha(lvText, locked ? LockedTextAlpha : 1.0f);
    SetAlpha(uplvText, locked ? LockedTextAlpha : 1.0f);
    SetAlpha(lvcontentText, locked ? LockedContentAlpha : 1.0f);
    if (unlockImg) {
        SetPicture(unlockImg, ConstConfig::Spr_PersonPower_unlock, locked ? 0 : 1, false);
        unlockImg->color = Engine::Color::white();
    }

    const bool small = IsSmallRow(row);
    if (unlockImg) {
        const float scale = small ? SmallUnlockScale : 1.0f;
        // Also set for normal rows, since a reused item may still carry the small scale.
        unlockImg->transform().SetLocalScale({scale, scale, scale});
    }
    if (uplvTextxiao) uplvTextxiao->text = small ? row.AdditionInfo : std::string();
    if (small && uplvText) uplvText->text.clear();

    // The tree line: 4 and 0 on the reached rows (4 on the first one), 1 on the current one,
    // 2 on the rows ahead and 3 on the last one.
    int piece = 2;
    // At level 5 of 10, row 2 gets piece 4, row 3 piece 0, row 5 piece 1, row 6 piece 2 and row 10
    // piece 3. The current level is tested before the top one, so at level 10 the last row gets
    // piece 1.
    if (row.TargetLv < level)
        piece = row.TargetLv == 2 ? 4 : 0;
    else if (row.TargetLv == level)
        piece = 1;
    else if (row.TargetLv == topLevel)
        piece = 3;
    for (size_t i = 0; i < lineTypeArray.size(); ++i) ShowPiece(i, static_cast<int>(i) == piece);
    // The current row's line rests half filled; UpdateLine starts from this same half when the row
    // is left behind.
    if (row.TargetLv == level && _line) _line->SetValue(0.5f);
}

// A target of 1 or more completes the row being left, from half to the end. A smaller target
// enters the next row: its line starts empty and piece 1 replaces piece 2. `action` runs when the
// movement ends, or at once when there is no line.
void PersonPowerView::UpdateLine(float target, float duration, std::function<void()> action) {
    if (!_line) {
        if (action) action();
        return;
    }
    if (target >= 1.0f) {
        _line->SetValue(0.5f);
    } else {
        _line->SetValue(0.0f);
        ShowPiece(1, true);
        ShowPiece(2, false);
    }
    // The callbacks hold their own reference and test it, so a slider that goes away during the
    // movement is not touched.
    Engine::Ref<Engine::Slider> line = _line;
    moveTween = Engine::Tweens::To<float>([line] { return line ? line->value() : 0.0f; },
                                          [line](const float& value) {
                                              if (line) line->SetValue(value);
                                          },
                                          target, duration, Engine::Tweens::TargetOf(*this));
    moveTween.OnComplete([this, target, action = std::move(action)] {
        // A completed row changes to the reached piece; a row just entered plays its particles
        // instead.
        if (target >= 1.0f) {
            ShowPiece(1, false);
            ShowPiece(0, true);
        } else if (_perupVfx && Config != nullptr && !IsSmallRow(*Config)) {
            _perupVfx->Play();
        }
        if (action) action();
    });
}

void PersonPowerView::ShowPiece(size_t piece, bool shown) const {
    if (piece < lineTypeArray.size() && lineTypeArray[piece]) lineTypeArray[piece]->SetActive(shown);
}

// Stops the movement but sets neither slider nor pieces; Initialize puts those right when the row
// is filled again.
void PersonPowerView::ResetUpdateLine() {
    moveTween.Kill(false);
}

} // namespace Game::UI::Hud
