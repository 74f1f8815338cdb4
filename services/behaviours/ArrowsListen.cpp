#include "services/behaviours/ArrowsListen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::Behaviours {
namespace {

// An interface element's height is where its rectangle stands on screen; a scene object's is
// its world y.
float HeightOf(const Engine::Transform& at) {
    if (const auto rect = at.GetComponent<Engine::RectTransform>()) return rect->ScreenPosition().y;
    return at.position().y;
}

} // namespace

void ArrowsListen::Update() {
    if (!_rect || !_tga) return;
    const bool shown = !(HeightOf(*_tga) < HeightOf(*_rect));
    if (_tga->gameObject().activeSelf() != shown) _tga->gameObject().SetActive(shown);
}

} // namespace Game::Behaviours
