#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "services/hud/DateMesageitem.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class l_GrowthFundConfig;
}

namespace Game::UI::Hud {

// What both growth-fund windows show alike: the top bar, the banner (name, text, picture, the
// fill towards the third stage's cap and the three lanterns of the stage caps), the list of level
// rows made from the hidden row template with the lock bar after the last reached row, and the
// opening and closing animation of their four canvas groups.
class FundHudView : public BaseHud {
public:
    static constexpr float RowSpacing = 300.0f; // the list places rows this far apart
    static constexpr float ListOffset = 200.0f;
    static constexpr int StageCount = 3;

    Engine::Ref<DateMesageitem> _dateMsgitem;
    Engine::Ref<Engine::Button> _closeRedButton;
    Engine::Ref<Engine::Text> _fundNameText;
    Engine::Ref<Engine::Text> _levelTypeConText;
    Engine::Ref<Engine::RectTransform> _content; // the scrolled list
    Engine::Ref<Engine::GameObject> _progressItemTemplate;
    Engine::Ref<Engine::RectTransform> _progressLock; // its second child: the stage-cap hint
    Engine::Ref<Engine::Button> _btnLock;
    Engine::Ref<Engine::Button> _btnBanner; // carries the banner picture
    Engine::Ref<Engine::GameObject> _wanghint;
    Engine::Ref<Engine::Image> _sliderBanner;
    std::vector<Engine::Ref<Engine::Image>> _sliderlv; // three lanterns, each with a child text
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    // The row after which the lock bar stands among `rows` level rows: the first row that is the
    // stage cap (or above it) or the hotel's level; 0 when no row is either (every row reached).
    static int LockRow(int rows, int maxLevels, int level);
    // The list's local y that brings the hotel's level into view in a visible area of `height`.
    static float ListY(int level, float visibleHeight);

    // The banner of `row` (none: left as it is) for a hotel at `level`.
    void RefBanner(const Config::l_GrowthFundConfig* row, const GameManager& gameManager, int level);
    // The window's top bar for the hotel at `level`, then "DateMesage".
    void RefTopBar(const GameManager& gameManager, int level);
    // A shown copy of the row template as the last row of the list.
    Engine::Ref<Engine::GameObject> AddRow();
    // The lock bar at `height` after the rows made so far, its hint shown or not.
    void PlaceLockBar(float height, bool hint);
    // Brings the hotel's level into view.
    void PlaceList(int level);
    // Destroys the rows and puts the lock bar back, hidden, beside the list.
    void ClearRows(std::vector<Engine::Ref<Engine::GameObject>>& rows);

    // The closing animation; `closed` runs at its end, before every group is shown again.
    void TweenOffClick(std::function<void()> closed);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenOnClick();

    Engine::SequenceHandle _tween;
    std::vector<Engine::Vector2> _rest;
};

} // namespace Game::UI::Hud
