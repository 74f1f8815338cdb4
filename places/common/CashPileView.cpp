/*
 * Turns changes of a place's cash into requests for flying packs. Each model update picks the
 * layout for the model's class, builds the slots if there are none yet, and then compares the new
 * cash with the last amount seen. The order matters: the slots depend on the layout settings and
 * the hotel number, and raising the event for a pile other than the VIP's needs the slot
 * algorithm.
 */
#include "places/common/CashPileView.h"

#include <typeinfo>

#include "data/model/GameModel.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "flow/GameManager.h"
#include "places/common/BarModel.h"
#include "places/common/BonfireModel.h"
#include "places/common/CanteenRepastModel.h"
#include "places/common/HorseParkModel.h"
#include "places/common/ParkingModel.h"
#include "places/common/ReceptionModel.h"
#include "places/common/RoomModel.h"
#include "places/common/ToiletModel.h"
#include "places/common/VipCustmerModel.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

namespace {
// Matches the exact class only: a model of a derived class would fail the test and leave the pile
// with its default layout.
template <class Kind> bool Is(const EntityModel& model) {
    return typeid(model) == typeid(Kind);
}

int CurrentHotel() {
    const auto* manager = LoadResourceController::GetInstance().mGameManager;
    return manager && manager->Model ? manager->Model->Hotel() : LoadResourceController::OpeningHotel;
}
} // namespace

void CashPileView::Awake() {
    if (_marker) _marker->SetActive(false);
}

void CashPileView::OnModelChanged(EntityModel* model) {
    // Read before the slots are built, because RoomPositions chooses its offsets by hotel.
    hotel = CurrentHotel();
    ApplySettings(*model);
    if (!algorithm) BuildSlots(*model);
    ShowCash(model->Cash);
}

// Runs on every update, so it only assigns fixed values and gives the same result each time. A
// class not listed keeps the default 5 by 3 grid, 8 layers high.
void CashPileView::ApplySettings(const EntityModel& model) {
    if (Is<ReceptionModel>(model)) {
        _isReception = true;
    } else if (Is<RoomModel>(model)) {
        _isRoom = true;
        _dollarsPerPack = 2;
    } else if (Is<ToiletModel>(model)) {
        const bool turned = static_cast<const ToiletModel&>(model).CameraAngleSign != 0;
        _packsCountX = turned ? 2 : 5;
        _packsCountZ = turned ? 5 : 2;
        if (!turned) _isRotate = false;
    } else if (Is<CanteenRepastModel>(model)) {
        _packMaxHeight = 4;
        _packsCountX = 2;
        _packsCountZ = 2;
    } else if (Is<HorseParkModel>(model)) {
        _packsCountX = 3;
        _packsCountZ = 5;
    } else if (Is<BonfireModel>(model)) {
        _packsCountX = 5;
        _packsCountZ = 3;
    } else if (Is<ParkingModel>(model) || Is<BarModel>(model)) {
        _packsCountX = 2;
        _packsCountZ = 3;
    } else if (Is<VipCustmerModel>(model)) {
        _isVip = true;
        _packsCountX = 1;
        _packsCountZ = 1;
    }
}

// The casts rely on the flags ApplySettings has just set from the model's exact class. A grid gets
// one slot per pack: a canteen table has 2 * 4 * 2 = 16, the default layout 5 * 8 * 3 = 120.
void CashPileView::BuildSlots(const EntityModel& model) {
    if (_isRoom) {
        _packPositions = RoomPositions(static_cast<const RoomModel&>(model).CameraAngleSign);
        algorithm = std::make_unique<ReplacementAlgorithm>(_packRoomMaxCashCount, _packPositions);
    } else if (_isVip) {
        algorithm = std::make_unique<ReplacementAlgorithm>();
    } else {
        const int count = _packsCountX * _packMaxHeight * _packsCountZ;
        _packPositions = GridPositions(count);
        algorithm = std::make_unique<ReplacementAlgorithm>(count, _packPositions);
    }
}

void CashPileView::ShowCash(std::int64_t cash) {
    if (cash == _cash) return;
    const std::int64_t perPack = _dollarsPerPack > 0 ? _dollarsPerPack : 1;
    // Whole packs are counted on the totals, not on the difference, so remainders carry over: with
    // 10 per pack, going from 27 to 43 gives 4 - 2 = 2 packs although only 16 was added. When cash
    // falls the result is zero or negative and no event is raised, but the lower amount becomes
    // the new base.
    const std::int64_t newPacks = cash / perPack - _cash / perPack;
    _cash = cash;
    if (_isVip) {
        // The VIP's coins are laid loose: one pack per increase, whatever its size.
        if (newPacks > 0) {
            const Engine::Ref<Engine::Transform> parent = transform().parent();
            CASH_FLY_TO_PILE.Invoke(this, parent ? parent->position() : transform().position());
        }
        return;
    }
    for (std::int64_t i = 0; i < newPacks; ++i)
        CASH_FLY_TO_PILE.Invoke(this, algorithm->FindEmptySlot());
}

// Centre of the corner slot with the lowest X and Z, chosen so that the grid is centred on the
// pile. With 5 columns of 0.46 it lies 1.15 - 0.23 = 0.92 before the pile's centre, which puts the
// third column right on it.
Engine::Vector3 CashPileView::FirstSlotPosition() const {
    const Engine::Vector3 pile = transform().position();
    return {pile.x - (_packSizeX * _packsCountX * 0.5f - _packSizeX * 0.5f), pile.y + _packSizeY * 0.5f,
            pile.z - (_packSizeZ * _packsCountZ * 0.5f - _packSizeZ * 0.5f)};
}

std::vector<Engine::Vector3> CashPileView::GridPositions(int count) const {
    std::vector<Engine::Vector3> positions;
    if (count <= 0) return positions;
    const Engine::Vector3 first = FirstSlotPosition();
    const int perLayer = _packsCountX * _packsCountZ;
    Engine::Vector3 at = first;
    float stepX = _packSizeX;
    positions.push_back(at);
    for (int i = 1; i < count; ++i) {
        // The layer test must come first, since a multiple of the layer size is also a multiple of
        // the row length. In a 5 by 3 grid, slots 5 and 10 start new rows, while slot 15 returns
        // to the first corner one pack higher and runs forward along X again.
        if (perLayer > 0 && i % perLayer == 0) {
            at = {first.x, at.y + _packSizeY, first.z};
            stepX = _packSizeX;
        } else if (_packsCountX > 0 && i % _packsCountX == 0) {
            // A new row runs back along X (serpentine).
            at.z += _packSizeZ;
            stepX = -stepX;
        } else {
            at.x += stepX;
        }
        positions.push_back(at);
    }
    return positions;
}

// Scatters the slots at one height, without layers, so they may overlap. The offsets shift the
// patch by hotel and camera side; for hotel 2, two draws of 0.5 land exactly 1 beyond the first
// slot along X.
std::vector<Engine::Vector3> CashPileView::RoomPositions(int cameraAngleSign) const {
    const Engine::Vector3 first = FirstSlotPosition();
    const float y = transform().position().y + 0.2f;
    std::vector<Engine::Vector3> positions;
    for (int i = 0; i < _packRoomMaxCashCount; ++i) {
        const float r1 = Engine::Random::Value();
        const float r2 = Engine::Random::Value();
        float x = 0.0f, z = 0.0f;
        if (hotel == 2) {
            x = first.x + 1.0f + 1.5f * (r1 - 0.5f);
            z = first.z + 1.5f * (r2 - 0.5f);
        } else if (cameraAngleSign == 0) {
            x = first.x + 1.5f * (r1 + 0.1f);
            z = first.z + 1.5f * (r2 - 0.5f);
        } else if (cameraAngleSign > 0) {
            x = first.x + 1.5f * (r1 - 0.3f);
            z = first.z + 1.5f * (r2 - 0.5f);
        } else {
            x = first.x + 1.5f * (r1 + 0.5f);
            z = first.z + 1.5f * (r2 - 0.7f);
        }
        positions.push_back({x, y, z});
    }
    return positions;
}

} // namespace Game::Level
