#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/graphics/Material.h"

namespace Engine {

class RectTransform;

// Something the UI draws inside its object's RectTransform. Only graphics are hit by the
// event system's raycast, and only while raycastTarget is set.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Material material; // this graphic's own copy (flowing or tinted pictures)

    Ref<RectTransform> rectTransform() const;

protected:
    Graphic() = default;
};

} // namespace Engine
