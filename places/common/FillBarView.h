#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Level {

// The parts of a world-space progress bar over a pad: its root, a marker beside it and the
// filled picture. Its owner (a pad's fill-bar view) shows, hides and fills them.
class FillBarView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Engine::GameObject> _marker;
    Engine::Ref<Engine::Image> _fillImage;

    Engine::Ref<Engine::GameObject> Holder() const { return _holder; }
    Engine::Ref<Engine::GameObject> Marker() const { return _marker; }
    Engine::Ref<Engine::Image> FillImage() const { return _fillImage; }
};

} // namespace Game::Level
