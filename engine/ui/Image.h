#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite, named as in the game's sprite atlases, with a fill amount for bars and timers.
class Image : public Graphic {
public:
    std::string sprite; // empty: a plain coloured rectangle

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to 0..1
    // Sizes the rectangle to the sprite's picture in pixels (sizeDelta), the way the picture was
    // drawn. False, and nothing changed, when the picture is not among the built-in resources
    // or the object has no RectTransform.
    bool SetNativeSize();

private:
    friend class UiComponents; // registers the stored value for scene files
    float fillAmount_ = 1.0f;
};

} // namespace Engine
