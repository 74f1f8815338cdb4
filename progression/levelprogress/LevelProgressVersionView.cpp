/*
 * Draws one fund track above the list and sends the buy event when its button is pressed.
 * RefGameViewClick pairs the container's children with the track's summary awards by position,
 * then shows either the offer or the open mark. The button is listened to only while the view is
 * enabled.
 */
#include "progression/levelprogress/LevelProgressVersionView.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void LevelProgressVersionView::RefGameViewClick(const Config::l_FundLevelConfig& track) {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_topicText) _topicText->text.clear();
    const std::vector<const Config::l_AwardConfig*> summary =
        Config::l_AwardConfig::FindGroup(track.AwardGroup);
    if (_awardTypeTra) {
        // With three awards and five children, children 0 to 2 are shown and 3 and 4 hidden;
        // awards beyond the last child are not drawn.
        for (int j = 0; j < _awardTypeTra->childCount(); ++j) {
            Engine::GameObject& child = _awardTypeTra->GetChild(j).gameObject();
            const bool shown = j < static_cast<int>(summary.size());
            child.SetActive(shown);
            if (!shown) continue;
            const Config::l_AwardConfig& award = *summary[static_cast<size_t>(j)];
            if (auto picture = child.GetComponent<Engine::Image>()) {
                const auto icon = hub.GetMoneyIcon(award.AwardCode, award.AwardCount);
                // Without an icon the path is cleared, so a redrawn child does not keep the
                // picture of an earlier award.
                picture->sprite = icon ? icon->path : std::string();
            }
        }
    }
    const bool open = hub.LevelIsGetVersion(track.Type);
    if (_ishave) _ishave->SetActive(open);
    if (_button) _button->gameObject().SetActive(!open);
    if (_awardTypeTra) _awardTypeTra->gameObject().SetActive(!open);
}

void LevelProgressVersionView::OnBuyClick() {
    // The payload is an empty string, so the event does not tell which track's button was pressed.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_LevelProgressVersionBuy,
                                                   std::string());
}

void LevelProgressVersionView::OnEnable() {
    if (_button) _button->onClick += {this, &LevelProgressVersionView::OnBuyClick};
}

void LevelProgressVersionView::OnDisable() {
    if (_button) _button->onClick -= {this, &LevelProgressVersionView::OnBuyClick};
}

} // namespace Game::UI::Hud
