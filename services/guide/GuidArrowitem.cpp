/*
 * Shows or hides one object by guide events whose step id is in idlist; it listens only between
 * OnEnable and OnDisable and starts hidden at each enable.
 */
#include "services/guide/GuidArrowitem.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/model/GuideMode.h"
#include "framework/core/EventManager.h"

namespace Game::Guide {

using Config::ConstConfig;

void GuidArrowitem::OnEnable() {
    if (item) item->SetActive(false);
    Events::EventManager::Instance().onEvent(ConstConfig::Event_GuidItemGroup, this,
                                             [this](const std::any& payload) { OnGuidItemGroup(payload); });
}

void GuidArrowitem::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_GuidItemGroup, this);
}

void GuidArrowitem::OnGuidItemGroup(const std::any& payload) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such events are ignored.
    const auto* mode = std::any_cast<Config::GuideMode>(&payload);
    if (mode == nullptr || std::find(idlist.begin(), idlist.end(), mode->id) == idlist.end()) return;
    if (item) item->SetActive(mode->value);
}

} // namespace Game::Guide
