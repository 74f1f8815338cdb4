#pragma once

#include <string>

#include "data/texts/UI_MESSAGE.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Config {

// Sets a view's text label from its UI text id when the label's object wakes (once: a later
// table load or language change leaves it). The key is a UI_MESSAGE member name in exact case,
// or a decimal id; an empty key or one that names no member leaves the label's own text.
class LocaleConvert : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> uiLabel;
    std::string key;
    bool useConvert = true;
    UI_MESSAGE eString = UI_MESSAGE::HotelTitle;

    void Awake() override;

private:
    bool Setting();
    void Convert();
};

} // namespace Game::Config
