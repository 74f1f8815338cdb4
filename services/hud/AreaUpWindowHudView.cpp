/*
 * Computes and draws what the area still costs, both in pearls and per advert. RefUI hides the
 * goods entries, shows those in use while summing their counts, derives the pearl price from that
 * sum and the cash, then works out the share one advert removes. AdvCash, AdvPrice, buyPrice and
 * Type hold the results and are read by the window's mediator on later clicks, so RefUI must run
 * again after the model changes.
 */
#include "services/hud/AreaUpWindowHudView.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/AreaModel.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

namespace {
Engine::GameObject* ChildOf(const Engine::GameObject& holder, int index) {
    Engine::Transform& transform = holder.transform();
    return index < transform.childCount() ? &transform.GetChild(index).gameObject() : nullptr;
}

std::string GoodsSprite(Game::Config::InventoryType type) {
    const auto& names = Game::Config::ConstConfig::SpriteName;
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? "UITexture/" + std::string(names[index]) : std::string();
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}
} // namespace

Engine::Text* AreaUpWindowHudView::TextOf(const Engine::GameObject& holder, int child) {
    Engine::GameObject* object = ChildOf(holder, child);
    return object != nullptr ? object->GetComponent<Engine::Text>().Get() : nullptr;
}

Engine::Image* AreaUpWindowHudView::ImageOf(const Engine::GameObject& holder, int child) {
    Engine::GameObject* object = ChildOf(holder, child);
    return object != nullptr ? object->GetComponent<Engine::Image>().Get() : nullptr;
}

// Slot 0 is for cash and slot i + 1 for the goods at index i; a null result marks the end of the
// slots.
Engine::GameObject* AreaUpWindowHudView::AdvSlot(int index) const {
    if (!_advImg) return nullptr;
    Engine::GameObject* slots = ChildOf(*_advImg, 2);
    return slots != nullptr ? ChildOf(*slots, index) : nullptr;
}

// Splits onceRate among the goods by their part of the total, rounded to tenths first. At a rate
// of 10, 30 of 40 is 7.5 tenths, which goes to the even 8 and gives 8; 10 of 40 is 2.5 tenths and
// gives 2. The clamp keeps a share from exceeding what is still wanted.
int AreaUpWindowHudView::AdvertShare(int num, int sum, int onceRate) {
    if (sum == 0) return 0;
    const float ratio = static_cast<float>(num) / static_cast<float>(sum);
    // Default rounding mode: to nearest, ties to even.
    const float rounded = std::nearbyint(ratio * 10.0f) / 10.0f;
    const float share = rounded * static_cast<float>(onceRate);
    return std::clamp(static_cast<int>(share), 0, std::max(num, 0));
}

void AreaUpWindowHudView::RefUI(const Game::Level::AreaModel& area) {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const std::optional<Sprite> cashIcon =
        hub.GetMoneyIcon(AwardType::Cash, LoadResourceController::OpeningHotel);
    const std::string cashSprite = cashIcon ? cashIcon->path : std::string();
    if (_consumeCash) _consumeCash->sprite = cashSprite;
    if (Engine::GameObject* slot = AdvSlot(0))
        if (Engine::Image* picture = ImageOf(*slot, 0)) picture->sprite = cashSprite;
    if (_consumeCashText)
        _consumeCashText->text =
            area.PricePurchase < 1 ? Tick : Utilities::MathUtil::NiceCash(area.PricePurchase);

    // Entries are hidden first, so a redraw with fewer goods leaves no old one on screen.
    for (const Engine::Ref<Engine::Button>& goods : _consumebtn)
        if (goods) goods->gameObject().SetActive(false);
    for (int i = 1; AdvSlot(i) != nullptr; ++i)
        AdvSlot(i)->SetActive(false);
    if (_buyImg)
        if (Engine::GameObject* shown = ChildOf(*_buyImg, 1)) shown->SetActive(true);

    const int n = static_cast<int>(std::min(area.purchase.size(), _consumebtn.size()));
    // Sized by the buttons, not the goods, so a click can look up any button's kind; None marks
    // those without goods.
    Type.assign(_consumebtn.size(), Game::Config::InventoryType::None);
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const auto& goods = area.purchase[static_cast<size_t>(i)];
        Type[static_cast<size_t>(i)] = goods.Type;
        const std::string sprite = GoodsSprite(goods.Type);
        const std::string count = goods.Num < 1 ? Tick : std::to_string(goods.Num);
        if (Engine::Button* button = _consumebtn[static_cast<size_t>(i)].Get()) {
            button->gameObject().SetActive(true);
            if (Engine::Image* picture = ImageOf(button->gameObject(), 0)) picture->sprite = sprite;
            SetText(TextOf(button->gameObject(), 1), count);
        }
        if (Engine::GameObject* slot = AdvSlot(i + 1)) {
            slot->SetActive(true);
            if (Engine::Image* picture = ImageOf(*slot, 0)) picture->sprite = sprite;
        }
        sum += goods.Num;
    }

    AdvCash = 0;
    // Whole division plus one: 40 goods at a rate of 10 cost 5 pearls. A cash price of 250 with
    // 100 per advert then adds 250 / 100 + 1 = 3, making 8. With AdvCash at 0 the division is
    // skipped and the cash adds 1.
    buyPrice = sum > 0 ? sum / onceRate + 1 : 0;
    if (area.PricePurchase > 0) {
        AdvCash = hub.GetABoxMoney() / 3;
        buyPrice += (AdvCash != 0 ? area.PricePurchase / AdvCash : 0) + 1;
    }
    if (_buyImg)
        if (Engine::GameObject* price = ChildOf(*_buyImg, 0))
            if (Engine::Text* text = TextOf(*price, 1)) {
                text->text = std::to_string(buyPrice);
                const Domain::GameModel* model =
                    hub.mGameManager != nullptr ? hub.mGameManager->Model.get() : nullptr;
                const bool short_ = model == nullptr || model->Pearl() < buyPrice;
                text->color = short_ ? Engine::Color{1, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
            }
    // Capped only after the pearl price is set: capping 100 to a remaining 50 earlier would make
    // the cash part 50 / 50 + 1 = 2 instead of 1.
    AdvCash = std::min(AdvCash, std::max(area.PricePurchase, 0));
    if (Engine::GameObject* slot = AdvSlot(0))
        SetText(TextOf(*slot, 1), area.PricePurchase < 1 ? Tick : std::to_string(AdvCash));

    if (n > 0) {
        AdvPrice.clear();
        for (int i = 0; i < n; ++i) {
            const int num = area.purchase[static_cast<size_t>(i)].Num;
            // Needs the finished sum, hence a second loop over the goods.
            const int share = AdvertShare(num, sum, onceRate);
            AdvPrice.push_back(share);
            if (Engine::GameObject* slot = AdvSlot(i + 1))
                SetText(TextOf(*slot, 1), num < 1 ? Tick : std::to_string(share) + "/" + std::to_string(num));
        }
    }
}

void AreaUpWindowHudView::OnEnable() {
    Type.assign(_consumebtn.size(), Game::Config::InventoryType::None);
    AdvCash = 0;
    // RefUI divides by this, so it has to be nonzero before the first draw.
    onceRate = 10;
    buyPrice = 0;
}

} // namespace Game::UI::Hud
