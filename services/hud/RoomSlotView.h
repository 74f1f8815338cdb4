#pragma once

#include <any>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One decoration on offer in the room-upgrade window: the variant's icon (tap it to preview the
// variant in the room), the stars it grants, the room's entrance fee, and the button that
// chooses it. A slot with a pearl button is a paid slot: its main button chooses after a
// rewarded advert, its pearl button after paying the price in pearls. Only the slot last
// previewed shows its selected mark.
class RoomSlotView : public Engine::MonoBehaviour {
public:
    static constexpr int AdvertPlacement = 68; // entry of the analytics event list

    Engine::Event<int, int> ON_SLOT_CLICK; // (visual index, stars): the variant is chosen
    Engine::Event<int> ON_SLOT_PREVIEW;    // (visual index): the variant is previewed

    Engine::Ref<Engine::GameObject> _chooseOn;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _icon;
    Engine::Ref<Engine::Button> _diabutton; // may be absent: then the slot is free
    Engine::Ref<Engine::Text> _diabuttonText;
    Engine::Ref<Engine::Text> _starNumText;
    Engine::Ref<Engine::Text> _cashNumText;
    Engine::Ref<Engine::Image> _cashNumspr;

    int _index = 0;
    int _reword = 0;
    int _consume = 0;

    void Initialize(const std::string& icon, int visualIndex, int stars, int pearlPrice, int fee);
    void RefBtnState(bool interactable);
    bool IsPaid() const { return static_cast<bool>(_diabutton); }

    void OnSlotButtonClick();
    void OnIconButtonClick();
    void OnDiaSlotButtonClick();
    void CompleteMethod(bool completed);
    void ChooseStateClick(const std::any& shown);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(bool on);
};

} // namespace Game::UI::Hud
