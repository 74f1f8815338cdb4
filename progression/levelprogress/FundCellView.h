#pragma once

#include <functional>

#include "data/tables/progression/AwardType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// A reward cell of the growth-fund windows: the reward's icon and amount, the claimed mark, the
// lock, the claim button and the cell's own button (heard while the cell is enabled). After a
// claim it flies the reward to the top bar and runs what the claim left for the flight's end
// ("Event_ListenCashTwen" "all").
class FundCellView : public BaseHud {
public:
    Engine::Ref<Engine::Image> _priceType;
    Engine::Ref<Engine::Text> _priceTypeText;
    Engine::Ref<Engine::GameObject> _yet;
    Engine::Ref<Engine::GameObject> _suo;
    Engine::Ref<Engine::Button> _buttonGet;
    Engine::Ref<Engine::Button> _showbutton;

    int ids = 0;
    bool isCanGet = false;

    // The reward's amount and icon: a skin or a ride shows its own picture, centred, without an
    // amount; any other kind shows the kind's icon (the current hotel's cash for cash).
    void DrawReward(Config::AwardType type, int count);
    // Flies `count` icons of `type` from the cell; `landed` runs when the last one has landed.
    void FlyIn(Config::AwardType type, int count, std::function<void()> landed);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnButtonClick() = 0;
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
        if (object) object->SetActive(shown);
    }
    static void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
        if (button) button->gameObject().SetActive(shown);
    }

private:
    std::function<void()> _landed;
};

// The cell at `index` (0, 1, 2) of a level row's three; null for any other index.
template <class TCell>
TCell* RowCell(int index, const Engine::Ref<TCell>& first, const Engine::Ref<TCell>& second,
               const Engine::Ref<TCell>& third) {
    const Engine::Ref<TCell>* cells[] = {&first, &second, &third};
    return index >= 0 && index < 3 ? cells[index]->Get() : nullptr;
}

} // namespace Game::UI::Hud
