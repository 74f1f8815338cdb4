/*
 * Keeps the fill amount within 0 to 1 and fits the rectangle to its picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    // NaN is handled apart because clamping would not bring it into range.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

// On false the rectangle keeps its size.
bool Image::SetNativeSize() {
    const Ref<RectTransform> rect = rectTransform();
    if (!rect || sprite.empty()) return false;
    const std::optional<Vector2> size = Resources::PictureSize(sprite);
    if (!size) return false;
    rect->sizeDelta = *size;
    return true;
}

} // namespace Engine
