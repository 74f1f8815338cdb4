#pragma once

#include <memory>

#include "places/common/UpgradeOffer.h"

namespace Game::Level::Staff {

// The base of a hired worker's working states (a cleaner's, a loader's): while it works, its
// upgrade is offered on a buy pad whenever the stars and prerequisites allow, and paid chunk by
// chunk beside the work. Every working state enters it before its own entry and leaves it after
// its own exit; the pad stays registered across the switches. A kind gives the offer (which pad,
// which sign, where the camera goes), the rule and what the payment does.
template <class TFamily> class StaffUpdateState : public TFamily {
public:
    void Initialize() override {
        _offer = MakeOffer();
        _offer->Begin([this](int stars) { return IsUpdatableNow(stars); }, [this] { OnUpgradePaid(); });
        Price = _offer->Price();
    }
    void Dispose() override {
        // The upgrade pad stays registered until a later test withdraws it.
        if (_offer) _offer->End();
    }

    void CheckIsUpdatable(int stars) {
        if (_offer) _offer->Check(stars);
    }

    // The upgrade price still to pay when the state began (the chunk rule's full price).
    int Price = 0;

protected:
    virtual std::unique_ptr<UpgradeOffer> MakeOffer() const = 0;
    virtual bool IsUpdatableNow(int stars) const = 0;
    virtual void OnUpgradePaid() = 0;

private:
    std::unique_ptr<UpgradeOffer> _offer;
};

} // namespace Game::Level::Staff
