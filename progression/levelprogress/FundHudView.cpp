/*
 * Draws the parts a growth-fund window shares with its sibling and animates its opening and
 * closing. A mediator passes in the hotel's level: RefTopBar and RefBanner fill the header, then
 * AddRow and PlaceLockBar build the list, and PlaceList scrolls it. Rows belong to the caller's
 * vector, which ClearRows empties, while the lock bar is a single object moved into the list and
 * back out. Both animations share one tween handle and the groups' rest positions, so starting one
 * goes through the same Restart as the other.
 */
#include "progression/levelprogress/FundHudView.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Ease.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

namespace {
constexpr float BackdropInSeconds = 1.0f;
constexpr float BackdropOutSeconds = 0.8f;
constexpr float PanelSeconds = 0.5f;
// Opening panels end at 0.3 + 0.5 = 0.8 s, inside the backdrop's 1.0 s fade.
constexpr float PanelsDelay = 0.3f;
constexpr float Slide = 200.0f;
constexpr const char* LanternPath = "UITexture/Lantern/";

// Panels 1, 2, 3 slide in from above, below, above, and leave from the other side.
float PanelSlide(size_t group) {
    return group % 2 == 1 ? Slide : -Slide;
}
} // namespace

// Rows count from 1 and the first match wins, so the cap beats a level above it. With 10 rows and
// a cap of 5, level 3 gives 3 and level 7 gives 5; 4 rows with a cap of 9 and level 6 give 0.
int FundHudView::LockRow(int rows, int maxLevels, int level) {
    for (int i = 1; i <= rows; ++i)
        if (i >= maxLevels || i == level) return i;
    return 0;
}

// At level 5 with 1000 visible, y is 1500 - 500 - 200 = 800. Low levels give a negative y, as
// level 1 does here with -400; nothing clamps it.
float FundHudView::ListY(int level, float visibleHeight) {
    return RowSpacing * static_cast<float>(level) - visibleHeight / 2.0f - ListOffset;
}

// The limits are set before the event goes out, so a listener that redraws on it finds the new
// ones.
void FundHudView::RefTopBar(const GameManager& gameManager, int level) {
    if (_dateMsgitem) {
        _dateMsgitem->SetMaxLevels(gameManager.MaxLevels());
        _dateMsgitem->SetMaxProgress(gameManager.MaxProgress(level));
    }
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, gameManager.Model.get());
}

void FundHudView::RefBanner(const Config::l_GrowthFundConfig* row, const GameManager& gameManager,
                            int level) {
    if (row != nullptr) {
        if (_btnBanner)
            if (auto picture = _btnBanner->gameObject().GetComponent<Engine::Image>())
                picture->sprite = std::string(ConstConfig::Spr_jijin) + row->SpriteName;
        if (_fundNameText) _fundNameText->text = row->Name;
        if (_levelTypeConText) _levelTypeConText->text = row->Desc;
    }
    // Stages count from 1 in IndexLevels but from 0 in this array.
    int caps[StageCount];
    for (int stage = 1; stage <= StageCount; ++stage)
        caps[stage - 1] = gameManager.IndexLevels(stage);
    // The casts keep the fraction that integer division would drop, and a last cap of 0 gives an
    // empty bar instead of a division by zero. With caps 10, 20 and 30, level 15 fills half.
    if (_sliderBanner)
        _sliderBanner->SetFillAmount(caps[StageCount - 1] > 0 ? static_cast<float>(level) /
                                                                    static_cast<float>(caps[StageCount - 1])
                                                              : 0.0f);
    for (int k = 0; k < StageCount && k < static_cast<int>(_sliderlv.size()); ++k) {
        Engine::Image* lantern = _sliderlv[static_cast<size_t>(k)].Get();
        if (lantern == nullptr) continue;
        const std::string number = std::to_string(k + 1);
        // A stage counts as reached at its cap exactly: with caps 10, 20 and 30, level 10 gives
        // "lantern1", "lanternan2" and "lanternan3".
        lantern->sprite = LanternPath + (level < caps[k] ? "lanternan" + number : "lantern" + number);
        if (lantern->transform().childCount() > 0)
            if (auto label = lantern->transform().GetChild(0).gameObject().GetComponent<Engine::Text>())
                label->text = std::to_string(caps[k]);
    }
    // The same condition lets FundWindow::OpenMapAndCard act, so the hint and the lock and banner
    // buttons must change together.
    if (_wanghint)
        _wanghint->SetActive(gameManager.IsMaxLevels() && gameManager.Model->HotelList().size() > 1);
}

// Returns null when the template or the list is not set, and callers have to skip that row.
Engine::Ref<Engine::GameObject> FundHudView::AddRow() {
    if (!_progressItemTemplate || !_content) return nullptr;
    Engine::Ref<Engine::GameObject> row = Engine::Instantiate(*_progressItemTemplate, &_content->transform());
    // OnEnable hides the template and a copy inherits that state, so the copy has to be switched
    // on.
    if (row) row->SetActive(true);
    return row;
}

void FundHudView::PlaceLockBar(float height, bool hint) {
    if (!_progressLock || !_content) return;
    Engine::RectTransform& bar = *_progressLock;
    bar.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    if (bar.transform().childCount() > 1) bar.transform().GetChild(1).gameObject().SetActive(hint);
    bar.transform().SetParent(&_content->transform(), false);
    // Last among the rows made so far: the call belongs between two AddRow calls, as rows added
    // later land below the bar.
    bar.transform().SetAsLastSibling();
    bar.gameObject().SetActive(true);
}

void FundHudView::PlaceList(int level) {
    if (!_content) return;
    // The visible height comes from the list's grandparent; without one it counts as 0.
    const Engine::Ref<Engine::Transform> parent = _content->transform().parent();
    const Engine::Ref<Engine::Transform> area = parent ? parent->parent() : nullptr;
    auto visible = area ? area->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float y = ListY(level, visible ? visible->rect().height : 0.0f);
    Engine::Vector3 at = _content->transform().localPosition();
    at.y = y;
    _content->transform().SetLocalPosition(at);
    _content->anchoredPosition.y = y;
}

void FundHudView::ClearRows(std::vector<Engine::Ref<Engine::GameObject>>& rows) {
    // Hidden at once (their cells stop listening), gone at the end of the frame.
    for (const Engine::Ref<Engine::GameObject>& row : rows) {
        if (!row) continue;
        row->SetActive(false);
        Engine::SceneObject::Destroy(row);
    }
    rows.clear();
    if (!_progressLock) return;
    // Takes the bar out of the list, so that the next opening's rows start without it until
    // PlaceLockBar puts it back.
    if (_content && _content->transform().parent())
        _progressLock->transform().SetParent(_content->transform().parent(), false);
    _progressLock->gameObject().SetActive(false);
}

void FundHudView::TweenOnClick() {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        // Group 0 is the backdrop, which only fades; the other groups also slide and start later.
        const GroupFadeSlide step =
            i == 0
                ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, BackdropInSeconds, std::nullopt}
                : GroupFadeSlide{0.0f, 1.0f, PanelSlide(i), PanelsDelay, PanelSeconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
}

void FundHudView::TweenOffClick(std::function<void()> closed) {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        // Starting from the current alpha lets a close during the opening fade on without a jump
        // to full.
        const float alpha = canvasGroups[i]->alpha;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{alpha, 0.0f, 0.0f, 0.0f, BackdropOutSeconds, std::nullopt}
                   : GroupFadeSlide{alpha, 0.0f, -PanelSlide(i), 0.0f, PanelSeconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this, closed = std::move(closed)] {
        if (closed) closed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void FundHudView::OnEnable() {
    if (_progressLock) _progressLock->gameObject().SetActive(false);
    if (_progressItemTemplate) _progressItemTemplate->SetActive(false);
    TweenOnClick();
}

void FundHudView::OnDisable() {
    // The tween stops first, or it would go on changing the groups after they are put back at
    // rest.
    _tween.Kill();
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
