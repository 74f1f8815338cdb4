/*
 * Fills one hotel card from the values it is given; the lock is switched separately through
 * SetLock, so a caller has to do both.
 */
#include "progression/map/MapInfoView.h"

#include <string>

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void MapInfoView::SetLock(bool unlocked) {
    if (_lock) _lock->SetActive(!unlocked);
    if (_Unlock) _Unlock->SetActive(unlocked);
}

void MapInfoView::RefGameView(const Config::HotelConfig* config, int unlocknum, int lvls, int hotelid,
                              int PrestigeLvl) {
    if (config == nullptr) {
        Id = 0;
        return;
    }
    Config = *config;
    Id = config->SceneIndex;
    // Hotels unlock in number order: with unlocknum 3, SceneIndex 3 is unlocked and 4 is not.
    isUnlock = unlocknum >= config->SceneIndex;
    if (_starText) _starText->text = std::to_string(lvls);
    if (_topicNameText) _topicNameText->text = config->Label;
    if (_strsSprite) {
        const std::string path = LanternPath + std::to_string(PrestigeLvl);
        if (auto lantern = LoadResourceController::LoadRes<Sprite>(path)) _strsSprite->sprite = lantern->path;
        _strsSprite->SetNativeSize();
    }
    // A locked card leaves both markers as they were; on an unlocked one exactly one of them is
    // on.
    if (!isUnlock) return;
    const bool played = Id == hotelid;
    if (_topic) _topic->SetActive(!played);
    if (_topichear) _topichear->SetActive(played);
}

} // namespace Game::UI::Hud
