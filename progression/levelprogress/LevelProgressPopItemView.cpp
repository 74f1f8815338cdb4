/*
 * Fills one track offer and reports its number when the choose button may be pressed. OnEnable
 * empties the caption and shows the loading item, OnGameView sets the rewards and whether the
 * button is interactable, and RefPrice then swaps the loading item for the caption. OnGameView has
 * to run before RefPrice, which reads the interactable state to choose its text.
 */
#include "progression/levelprogress/LevelProgressPopItemView.h"

#include "data/config/ConstConfig.h"
#include "engine/camera/Camera.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

namespace {
void SetChildText(const Engine::Ref<Engine::Transform>& parent, int index, int value) {
    // A container with fewer children than rewards leaves the surplus values undrawn.
    if (!parent || index >= parent->childCount()) return;
    Engine::Transform& child = parent->GetChild(index);
    auto label = child.gameObject().GetComponent<Engine::Text>();
    // A label on the child itself wins over one deeper inside it.
    if (!label) label = child.gameObject().GetComponentInChildren<Engine::Text>(true);
    if (label) label->text = std::to_string(value);
}
} // namespace

void LevelProgressPopItemView::OnGameView(const Config::l_FundLevelConfig& track, int number, int pearls,
                                          int cash, int famePlates, int skin) {
    Ids = number;
    SetChildText(_awardTra, 0, pearls);
    SetChildText(_awardTra, 1, cash);
    SetChildText(_awardTra, 2, famePlates);
    // -1 means that no skin was found, so the showcase events and the picture are left alone.
    if (skin != -1) {
        Events::EventManager& bus = Events::EventManager::Instance();
        bus.dispacthEvent(ConstConfig::Event_Show3D, std::string("True"));
        bus.dispacthEvent(ConstConfig::Event_Show3DId, skin);
        if (_rolerayImg) {
            Engine::Ref<Engine::GameObject> preview = Engine::GameObject::Find(PreviewObject);
            auto camera = preview ? preview->GetComponentInChildren<Engine::Camera>(true) : nullptr;
            // The picture is given the name of the texture the showcase camera draws into, not the
            // texture itself.
            if (camera && camera->targetTexture) _rolerayImg->texture = camera->targetTexture->name;
        }
    }
    if (_valueText) _valueText->text = std::to_string(track.CommodityValue);
    if (_button) _button->interactable = !LoadResourceController::GetInstance().LevelIsGetVersion(track.Type);
}

void LevelProgressPopItemView::RefPrice(const std::string& caption) {
    if (caption.empty()) return;
    if (_loadingItem) _loadingItem->SetActive(false);
    if (!_button) return;
    _button->gameObject().SetActive(true);
    // A track that is already open has its button off and shows OwnedCaption whatever price was
    // passed.
    if (_buttonText) _buttonText->text = _button->interactable ? caption : std::string(OwnedCaption);
}

bool LevelProgressPopItemView::IsCanBuyClick() const {
    // An empty caption means RefPrice has set no price since OnEnable, so a press before that does
    // nothing.
    return _button && _button->interactable && _buttonText && !_buttonText->text.empty();
}

void LevelProgressPopItemView::OnClick() {
    if (IsCanBuyClick()) ON__LevelProgressPop_CLICK.Invoke(Ids);
}

void LevelProgressPopItemView::OnEnable() {
    if (_buttonText) _buttonText->text.clear();
    if (_loadingItem) _loadingItem->SetActive(true);
    if (_button) _button->onClick += {this, &LevelProgressPopItemView::OnClick};
}

void LevelProgressPopItemView::OnDisable() {
    if (_button) _button->onClick -= {this, &LevelProgressPopItemView::OnClick};
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Show3D, std::string("False"));
}

} // namespace Game::UI::Hud
