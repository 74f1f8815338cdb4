/*
 * Turns an entity model into the sign's texts, icons and small scale animations. A model change
 * reaches OnModelChanged, which lets ComposeTexts build the strings, stores them, adjusts the
 * layout of an area's sign and fills the text widgets. The icon is chosen separately, through
 * Locked, ReadyToPuchase and ReadyToUpdate, which also take the sign's resting scale from its
 * parent. SetDuang and Duang scale the canvas child instead, so the arrival pop and the purchase
 * pulse work on different transforms.
 */
#include "places/common/EntityHudView.h"

#include <array>
#include <utility>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/LoaderModel.h"
#include "services/LoadResourceController.h"

namespace Game::Level {
namespace {

using Config::ConstConfig;
using Config::EntityType;

constexpr std::string_view kPassIcon = "<sprite=\"PassIcon\" index=0>+";

// One row of the caption table. Area and Loader have none, since ComposeTexts builds their
// captions itself.
struct KindText {
    EntityType type;
    const char* name;
    const char* nameOnceBought; // null: the same name
    bool hasReward;
};

// The sign's caption by kind of place or worker, and whether it shows the
// purchase reward.
constexpr std::array kKindTexts = {
    KindText{EntityType::Reception, "掌柜", "新的前台", false},
    KindText{EntityType::Room, "房间", nullptr, true},
    KindText{EntityType::WC, "茅房", nullptr, true},
    KindText{EntityType::Cleaner, "帮工", "速度", false},
    KindText{EntityType::Elevator, "新的客栈", nullptr, false},
    KindText{EntityType::Soda, "碳酸饮料", nullptr, true},
    KindText{EntityType::Canteen, "餐厅", nullptr, true},
    KindText{EntityType::HorsePark, "马场", nullptr, true},
    KindText{EntityType::Bar, "酒吧", nullptr, true},
    KindText{EntityType::Stable, "马棚", nullptr, true},
    KindText{EntityType::Bartender, "酒童", nullptr, false},
    KindText{EntityType::StableWaiter, "杂役", nullptr, false},
    KindText{EntityType::HorseMews, "马厩", nullptr, false},
    KindText{EntityType::CanteenWaiter, "店小二", "速度", false},
    KindText{EntityType::Traern, "小酒馆", nullptr, true},
    KindText{EntityType::Tea, "茶馆", nullptr, false},
    KindText{EntityType::CanteenRepast, "餐位", nullptr, false},
    KindText{EntityType::HorseParkWaiter, "伙计", "速度", false},
    KindText{EntityType::BonfireWaiter, "伙计", "速度", false},
    KindText{EntityType::FurnaceRoom, "炼丹房", nullptr, false},
    KindText{EntityType::Bonfire, "篝火区", nullptr, false},
    KindText{EntityType::BonfirePlace, "篝火", nullptr, false},
};

const KindText* FindKind(EntityType type) {
    for (const auto& kind : kKindTexts)
        if (kind.type == type) return &kind;
    // Null leaves the sign with the enum name that ComposeTexts starts from.
    return nullptr;
}

std::string CashText(int hotel, int value) {
    std::string icon(ConstConfig::CashHotelIconString);
    // The constant has to contain the placeholder: without it find returns npos and replace throws
    // std::out_of_range.
    icon.replace(icon.find("{0}"), 3, std::to_string(hotel));
    return icon + " " + Utilities::MathUtil::NiceCash(value);
}

// "Lv{0}.{1}": the worker's number and the name of its next level (bought) or
// first level.
std::string LoaderCaption(const EntityModel& model) {
    // Stays empty if the model is no LoaderModel or the level has no row; number 3 then reads
    // "Lv3.".
    std::string name;
    if (const auto* loader = dynamic_cast<const LoaderModel*>(&model)) {
        // At the last level LvlNext equals Lvl, so a maxed worker shows the name of its current
        // row.
        const int row = model.IsPurchased ? model.LvlNext : 0;
        if (row >= 0 && row < static_cast<int>(loader->Lvls.size()) && loader->Lvls[row] != nullptr)
            name = loader->Lvls[row]->Name;
    }
    return "Lv" + std::to_string(model.Number) + "." + name;
}

// An area's goods still to bring, one line each after the price ("\n" per row;
// a row with nothing left adds only its line break).
void AppendGoods(const EntityModel& model, std::string& price) {
    for (const auto& row : model.purchase) {
        // Without a cash price the first goods line starts the text, and finished rows ahead of it
        // leave no gap.
        if (!price.empty()) price += "\n";
        if (row.Num <= 0) continue;
        const auto index = static_cast<std::size_t>(row.Type);
        // A type beyond the list of names adds no icon text, and the row shows just its count.
        if (index < ConstConfig::InventoryTypeString.size()) price += ConstConfig::InventoryTypeString[index];
        price += " " + std::to_string(row.Num);
    }
}

GameManager* PlayedLevel() {
    return LoadResourceController::GetInstance().mGameManager;
}

// Uses OpeningHotel while there is no game manager or it has no model, so a sign can still compose
// its price.
int CurrentHotel() {
    if (GameManager* manager = PlayedLevel(); manager != nullptr && manager->Model)
        return manager->Model->Hotel();
    return LoadResourceController::OpeningHotel;
}

} // namespace

// Later steps overwrite earlier ones: first the enum name and purchase price, then the caption of
// the kind, and last the upgrade price once bought. A locked model leaves early, before goods or
// rewards are added.
EntityHudView::Texts EntityHudView::ComposeTexts(const EntityModel& model, int hotel) {
    Texts texts;
    texts.info = std::string(Config::EnumName(model.Type));
    // A price below 1 leaves the text empty, so an area paid only in goods shows no zero above its
    // list.
    if (model.PricePurchase >= 1) texts.price = CashText(hotel, model.PricePurchase);

    if (model.IsLocked && (model.Type == EntityType::Elevator || model.Type == EntityType::Area)) {
        texts.info = model.Type == EntityType::Elevator
                         ? "新的客栈"
                         : "新的区域" + std::to_string(model.TargetPurchaseValue);
        texts.price.clear();
        return texts;
    }
    // Other locked kinds keep the enum name and the purchase price set above.
    if (model.IsLocked) return texts;

    if (model.Type == EntityType::Area) {
        texts.info = "新的区域" + std::to_string(model.TargetPurchaseValue);
        if (!model.IsPurchased) AppendGoods(model, texts.price);
    } else if (model.Type == EntityType::Loader) {
        texts.info = LoaderCaption(model);
    } else if (const KindText* kind = FindKind(model.Type)) {
        texts.info = model.IsPurchased && kind->nameOnceBought ? kind->nameOnceBought : kind->name;
        if (kind->hasReward)
            texts.award = std::string(kPassIcon) + std::to_string(model.PurchaseProgressReward);
    }

    if (model.IsPurchased) {
        // Replaces the purchase price, and unlike it is written even when it is 0.
        texts.price = CashText(hotel, model.PriceUpdate);
        if (model.Type == EntityType::Room) {
            // LvlNext counts from 0 and the sign from 1: a room at Lvl 1 with more rows has
            // LvlNext 2 and reads 3. The reward switches from the purchase one to StarReward.
            texts.info = "等级" + std::to_string(model.LvlNext + 1);
            texts.award = std::string(kPassIcon) + std::to_string(model.StarReward);
        }
    }
    return texts;
}

void EntityHudView::OnModelChanged(EntityModel* model) {
    if (model == nullptr || !IsAttached()) return;
    const Texts texts = ComposeTexts(*model, CurrentHotel());
    info = texts.info;
    price = texts.price;
    award = texts.award;

    // Only areas move their widgets. A bought area matches neither branch and keeps the layout it
    // had last.
    if (model->Type == EntityType::Area) {
        if (model->IsLocked) {
            if (infoText) infoText->transform().SetLocalPosition(Engine::Vector3::zero());
        } else if (!model->IsPurchased) {
            LayoutAreaGoods(*model);
        }
    }

    if (infoText) infoText->text = info;
    if (priceText) priceText->text = price;
    if (awardText) awardText->text = award;
    // The pass card is checked at each redraw, so its start or end shows on the sign at the next
    // one.
    const bool showAward = IsPassCardRunning() && !award.empty();
    if (awardObj) awardObj->SetActive(showAward);
    if (awardText) awardText->gameObject().SetActive(showAward);
}

void EntityHudView::LayoutAreaGoods(const EntityModel& model) {
    Engine::Ref<Engine::Image> icon = purchaseIcon ? purchaseIcon->GetComponent<Engine::Image>() : nullptr;
    if (!model.purchase.empty()) {
        // Switches off just the picture, not its object, whose position the caption takes over in
        // the next step.
        if (icon) icon->SetEnabled(false);
        if (infoText && purchaseIcon)
            infoText->transform().SetLocalPosition(purchaseIcon->transform().localPosition());
        if (priceText) {
            // Two or more rows get the smaller size limit to fit the extra lines. Rows with
            // nothing left to bring count too.
            priceText->resizeTextMaxSize = model.purchase.size() > 1 ? 1.5f : 1.8f;
            priceText->alignment = Engine::TextAnchor::MiddleLeft;
        }
    } else {
        // Undoes the goods layout, in case the sign was last laid out with a list.
        if (icon) icon->SetEnabled(true);
        if (infoText) infoText->transform().SetLocalPosition(Engine::Vector3::up() * 2.5f);
        if (priceText) {
            priceText->alignment = Engine::TextAnchor::LowerLeft;
            priceText->resizeTextMaxSize = 2.0f;
        }
    }
}

bool EntityHudView::IsPassCardRunning() {
    GameManager* manager = PlayedLevel();
    return manager != nullptr && manager->Model && manager->Model->TimesModel().Dur_Time_PassCard >= 1;
}

Engine::Transform* EntityHudView::Canvas() const {
    Engine::Transform& self = transform();
    return self.childCount() > 0 ? &self.GetChild(0) : nullptr;
}

// Each caller passes exactly one true, so setting all three also clears the icon of the previous
// state.
void EntityHudView::ShowIcons(bool locked, bool purchase, bool update) {
    if (lockedIcon) lockedIcon->SetActive(locked);
    if (purchaseIcon) purchaseIcon->SetActive(purchase);
    if (updateIcon) updateIcon->SetActive(update);
}

// The resting size is the parent's local scale; without a parent the last stored one stays, 1 at
// first.
void EntityHudView::RestScale() {
    Engine::Ref<Engine::Transform> parent = transform().parent();
    if (parent) scale = parent->localScale();
    transform().SetLocalScale(scale);
}

void EntityHudView::Locked() {
    RestScale();
    ShowIcons(true, false, false);
}

void EntityHudView::ReadyToPuchase() {
    Engine::Ref<Engine::Transform> parent = transform().parent();
    if (parent) scale = parent->localScale();
    Engine::Transform& self = transform();
    // A repeated call would otherwise leave two sequences driving the same scale. The new pulse
    // starts from wherever the old one stopped and still ends at the resting scale.
    Engine::Tweens::Kill(self);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::DOScale(self, scale * 1.2f, 0.3f).SetEase(Engine::Ease::Flash))
        .Append(Engine::Tweens::DOScale(self, scale, 0.3f).SetEase(Engine::Ease::Flash))
        .SetTarget(Engine::Tweens::TargetOf(self));
    ShowIcons(false, true, false);
}

void EntityHudView::ReadyToUpdate() {
    RestScale();
    ShowIcons(false, false, true);
}

// Duang recognises a hidden canvas by this zero scale, so hiding it by deactivation would not lead
// to the pop.
void EntityHudView::SetDuang(bool isHidden) {
    if (Engine::Transform* canvas = Canvas())
        canvas->SetLocalScale(isHidden ? Engine::Vector3::zero() : vbegin);
}

// Runs the action at once without a canvas, after the 1.2 second pop if the canvas was hidden, and
// after a 1 second wait if it was already visible. Callers can therefore rely on the action to
// continue in each of these cases, but not on it being delayed.
void EntityHudView::Duang(std::function<void()> action) {
    Engine::Transform* canvas = Canvas();
    if (canvas == nullptr) {
        if (action) action();
        return;
    }
    // Calling an empty std::function throws, so the wrapper lets a caller pass no action.
    auto run = [action = std::move(action)] {
        if (action) action();
    };
    const Engine::Vector3 current = canvas->localScale();
    Engine::SequenceHandle pop = Engine::Tweens::NewSequence();
    // Compares with a tiny limit instead of exact zero. The resting scale of 0.15 per axis gives
    // 0.0675, far above it. The pop then goes 0, 0.165, 0.135, 0.15, with a still step at each
    // end.
    if (current.sqrMagnitude() < 1e-10f) {
        pop.Append(Engine::Tweens::DOScale(*canvas, Engine::Vector3::zero(), 0.3f))
            .Append(Engine::Tweens::DOScale(*canvas, vbegin + vsize, 0.35f).SetEase(Engine::Ease::InOutExpo))
            .Append(Engine::Tweens::DOScale(*canvas, vbegin - vsize, 0.15f))
            .Append(Engine::Tweens::DOScale(*canvas, vbegin, 0.1f))
            .Append(Engine::Tweens::DOScale(*canvas, vbegin, 0.3f));
    } else {
        // Scales to the size it already has: nothing moves, and the tween serves as a timer for
        // the action.
        pop.Append(Engine::Tweens::DOScale(*canvas, current, 1.0f));
    }
    pop.OnComplete(std::move(run)).SetTarget(Engine::Tweens::TargetOf(*canvas));
}

} // namespace Game::Level
