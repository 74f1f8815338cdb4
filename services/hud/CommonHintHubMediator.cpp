#include "services/hud/CommonHintHubMediator.h"

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/ui/HudManager.h"

namespace Game::UI::Hud {

void CommonHintHubMediator::Show() {
    CommonHintHubView* view = View();
    if (view == nullptr || !view->_Item || !view->_container) return;

    Engine::Ref<Engine::GameObject> line = Engine::Instantiate(*view->_Item, view->_container.Get());
    if (!line) return;
    if (auto text = line->GetComponentInChildren<Engine::Text>(true)) text->text = _text;
    Engine::Transform& transform = line->transform();
    transform.SetLocalPosition({0, 0, 0});
    line->SetActive(true);

    // The line and the window outlive this mediator (a later toast may replace it), so the
    // completion holds only the view and the manager.
    Engine::Ref<CommonHintHubView> viewRef = _view;
    Game::Managers::HudManager* hudManager = _hudManager;
    Engine::Tweens::DOLocalMove(transform, {0, RiseHeight, 0}, RiseSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .OnComplete([line, viewRef, hudManager] {
            Engine::SceneObject::Destroy(line);
            Engine::Tweens::DelayedCall(
                Engine::Time::unscaledDeltaTime,
                [viewRef, hudManager] { CloseWhenEmpty(viewRef, hudManager); }, true);
        });
}

void CommonHintHubMediator::CloseWhenEmpty(Engine::Ref<CommonHintHubView> view,
                                           Game::Managers::HudManager* hudManager) {
    if (!view || !view->_container || hudManager == nullptr) return;
    // The template may sit in the container too; only the lines count.
    int lines = 0;
    Engine::Transform& container = *view->_container;
    for (int i = 0; i < container.childCount(); ++i)
        if (&container.GetChild(i).gameObject() != view->_Item.Get()) ++lines;
    if (lines == 0) hudManager->HideAdditional<CommonHintHubMediator>();
}

} // namespace Game::UI::Hud
