#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/core/BehaviourWithModel.h"
#include "places/common/EntityModel.h"
#include "places/common/ReplacementAlgorithm.h"

namespace Game::Level {

// The pile of banknote packs beside a place: it watches the place's model and, whenever the
// cash grows by whole packs, asks the cash module (CASH_FLY_TO_PILE) to fly that many packs
// in, each into its own slot. Its layout depends on the kind of place, read from the exact
// class of the bound model; the slots are laid out once, at the first update.
class CashPileView : public ::Core::BehaviourWithModel<EntityModel> {
public:
    // A room's pile: that many randomly placed slots.
    static constexpr int _packRoomMaxCashCount = 30;
    // Height of one pack; the layers of a grid pile are this far apart.
    static constexpr float _packSizeY = 0.126f;

    int _dollarsPerPack = 10;
    int _packMaxHeight = 8;
    float _packSizeX = 0.46f;
    float _packSizeZ = 0.46f;
    int _packsCountX = 5;
    int _packsCountZ = 3;
    // Raised once per new pack, with the slot it goes to.
    Engine::Event<CashPileView*, Engine::Vector3> CASH_FLY_TO_PILE;
    bool _isRotate = true;
    Engine::Ref<Engine::GameObject> _marker;
    // Added by the cash module to the point above the pile from which new packs fall.
    Engine::Vector3 FlyOffSetPos;

    int DollarsPerPack() const { return _dollarsPerPack; }
    ReplacementAlgorithm* Algorithm() const { return algorithm.get(); }
    bool IsRoom() const { return _isRoom; }
    bool IsVip() const { return _isVip; }
    bool IsReception() const { return _isReception; }
    bool IsRotate() const { return _isRotate; }
    const std::vector<Engine::Vector3>& PackPositions() const { return _packPositions; }

    void Awake() override;

protected:
    void OnModelChanged(EntityModel* model) override;

private:
    void ApplySettings(const EntityModel& model);
    void BuildSlots(const EntityModel& model);
    void ShowCash(std::int64_t cash);
    Engine::Vector3 FirstSlotPosition() const;
    std::vector<Engine::Vector3> GridPositions(int count) const;
    std::vector<Engine::Vector3> RoomPositions(int cameraAngleSign) const;

    std::vector<Engine::Vector3> _packPositions;
    std::int64_t _cash = 0;
    std::unique_ptr<ReplacementAlgorithm> algorithm;
    int hotel = 0;
    bool _isRoom = false;
    bool _isVip = false;
    bool _isReception = false;
};

} // namespace Game::Level
