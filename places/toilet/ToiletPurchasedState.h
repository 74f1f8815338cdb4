#pragma once

#include "places/toilet/ToiletState.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class ItemController;
class ItemToiletController;
} // namespace Game::Level

namespace Game::Level::Toilet::ToiletState {

// The bought toilet at work. Each cabin cycles: free (a guest may walk in) -> taken -> the
// guest leaves (visit counted, fee earned, saved) -> free again, or dry after the last visit
// its supplies allow: then it waits on the registry for a delivery of its good, which resets
// its count.
class ToiletPurchasedState : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnLvlChanged(int level);
    void OnUnitLeftCabine(ItemController* pad);
    void OnItemFinished(ItemController* pad);

    // The stay fee with the tip addition, computed in floating point and truncated.
    static int StayFeeWithTip(int stayFee, float additionTip);

private:
    void SetAvailable(ItemToiletController& cabine);
    void SetUsed(ItemToiletController& cabine);
    // The front guest of the queue walks into the first free cabin, if both exist.
    void SendNextCustomer();
    ItemToiletController* CabineOf(ItemController* pad) const;

    Config::GameConfig* _config = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Toilet::ToiletState
