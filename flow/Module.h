#pragma once

#include "engine/core/Ref.h"
#include "flow/BaseModule.h"

namespace Game::Level {

// A level module built from its view: a component holding references only (pools, place views,
// anchor points). Every module has exactly this one-view constructor.
template <class TView> class Module : public BaseModule {
public:
    explicit Module(Engine::Ref<TView> view) : _view(view) {}

protected:
    Engine::Ref<TView> _view; // null when the scene object does not carry the view
};

} // namespace Game::Level
