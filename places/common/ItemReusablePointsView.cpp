/*
 * Puts a bed's radial bar at one child of its clean point; a level without a child leaves the bar
 * where it last stood.
 */
#include "places/common/ItemReusablePointsView.h"

namespace Game::Level {

Engine::Ref<Engine::Transform> ItemReusablePointsView::GetCleanTra(int level) {
    if (_fillBarRadial && _cleanPoint && level >= 0 && level < _cleanPoint->childCount())
        _fillBarRadial->SetPosition(_cleanPoint->GetChild(level).position());
    return _fillBarRadial;
}

} // namespace Game::Level
