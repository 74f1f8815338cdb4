#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level::Interface {

// The look of a reward piece: of kind 1 (cash) it shows the model of the opening hotel among
// `_Items`, of any other kind its first model; the shown model gives itself a random turn over
// `rotationDuration` when enabled. The flying sprites read `type` as their AwardType (Cash 1,
// Pearl 2, FamePlate 3; stars and pass tokens 0) to tell the top bar which icon to punch.
class EnableRefMesh : public Engine::MonoBehaviour {
public:
    int type = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _Items;
    float rotationDuration = 1.0f;

    bool IsTurning() const { return _turning; }

    void OnEnable() override;
    void Update() override;

private:
    void RandomTurn(Engine::Transform& item);

    Engine::Ref<Engine::Transform> _turned;
    Engine::Quaternion _from;
    Engine::Quaternion _to;
    float _timer = 0.0f;
    bool _turning = false;
};

} // namespace Game::Level::Interface
