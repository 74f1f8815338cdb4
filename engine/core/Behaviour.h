#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A component that can be switched on and off. A disabled behaviour gets no
// per-frame callbacks; its object stays where it is.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;

private:
    friend class World;
    bool enabled_ = true;
};

} // namespace Engine
