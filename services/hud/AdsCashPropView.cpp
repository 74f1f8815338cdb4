/*
 * Draws the boost window from values the view keeps, so it can be redrawn at any time. SetDate
 * stores the model, kind, value and duration and then calls UpdateDate, which fills the preview
 * image, price colour, picture, title, reward text and effects. Closing the pet description goes
 * back through UpdateDate with the same stored values. Widgets are checked before use, so a
 * missing one is skipped.
 */
#include "services/hud/AdsCashPropView.h"

#include "data/model/GameModel.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/MathUtil.h"

namespace Game::UI::Hud {

using AdsType = Game::Config::AdsType;

void AdsCashPropView::SetDate(const Game::Domain::GameModel* model, AdsType type, int value,
                              std::string time) {
    _model = model;
    _adsType = type;
    _value = value;
    _time = std::move(time);
    // The pet description may still be up from an earlier showing, so each opening starts on the
    // main content.
    if (_content) _content->SetActive(true);
    if (_petDesc) _petDesc->SetActive(false);
    UpdateDate();
}

void AdsCashPropView::UpdateDate() {
    if (_rolerayImg) {
        // The preview camera sits under the preview object and draws into its own texture.
        Engine::Ref<Engine::GameObject> preview = Engine::GameObject::Find(PreviewObject);
        Engine::Ref<Engine::Camera> camera =
            preview ? preview->GetComponentInChildren<Engine::Camera>(true) : nullptr;
        // Only the texture's name is handed over; with no preview object, camera or target texture
        // the image keeps what it had.
        if (camera && camera->targetTexture) _rolerayImg->texture = camera->targetTexture->name;
    }
    if (_payGemNumTest) {
        // A null model counts as too poor: 2 pearls or no model give red, 3 pearls give white.
        const bool short_ = _model == nullptr || _model->Pearl() < PearlPrice;
        _payGemNumTest->color = short_ ? Engine::Color{1, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
    }
    const int kind = static_cast<int>(_adsType);
    if (_type) {
        // Child i stands for the kind with enum value i + 2, so value 3 turns on child 1 and turns
        // off the rest of the first five. The order of the children has to follow the enum.
        Engine::Transform& pictures = _type->transform();
        for (int i = 0; i < pictures.childCount() && i < 5; ++i)
            pictures.GetChild(i).gameObject().SetActive(kind == i + 2);
    }
    if (_timeObj) _timeObj->SetActive(_adsType != AdsType::Money);
    if (_timeTest) _timeTest->text = _time;

    auto setText = [](const Engine::Ref<Engine::Text>& text, const std::string& value) {
        if (text) text->text = value;
    };
    switch (_adsType) {
    case AdsType::Money:
        setText(_titleText, "一大箱钱币");
        setText(_moneyRewardText, "+" + Utilities::MathUtil::NiceCash(_value));
        ShowEffects(true);
        break;
    case AdsType::Ride:
        setText(_titleText, "加速载具");
        setText(_rideRewardText, std::to_string(_value));
        ShowEffects(false);
        break;
    case AdsType::Pet:
        setText(_titleText, "宠物");
        setText(_petRewardText, std::to_string(_value));
        ShowEffects(false);
        break;
    case AdsType::ChickenBlood:
        setText(_titleText, "美味鸡汤");
        setText(_cbRewardText, std::to_string(_value));
        ShowEffects(true);
        break;
    case AdsType::RunBrother:
        setText(_titleText, "跑腿小哥");
        ShowEffects(false);
        break;
    // Other kinds keep the title, reward text and effects already shown.
    default:
        break;
    }
}

void AdsCashPropView::ShowEffects(bool yellow) {
    if (Engine::ParticleSystem* stop = (yellow ? _bluevfx : _yellovfx).Get()) stop->Stop();
    if (Engine::ParticleSystem* play = (yellow ? _yellovfx : _bluevfx).Get()) play->Play();
}

void AdsCashPropView::OnPetUnderCllick() {
    if (_petDesc) _petDesc->SetActive(false);
    if (_content) _content->SetActive(true);
    UpdateDate();
}

void AdsCashPropView::OnEnable() {
    if (_petUnderButton) _petUnderButton->onClick += {this, &AdsCashPropView::OnPetUnderCllick};
}

void AdsCashPropView::OnDisable() {
    if (_petUnderButton) _petUnderButton->onClick -= {this, &AdsCashPropView::OnPetUnderCllick};
}

} // namespace Game::UI::Hud
