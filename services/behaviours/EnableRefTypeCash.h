#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// As EnableRefCash for pictures of kind 1 (cash), which also shrink to 0.8 in the second hotel,
// whose cash picture is larger.
class EnableRefTypeCash : public Engine::MonoBehaviour {
public:
    int type = 0;
    std::string path;

    void OnEnable() override;
};

} // namespace Game::Behaviours
