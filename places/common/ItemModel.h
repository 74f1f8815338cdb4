#pragma once

#include "framework/core/Observable.h"

namespace Game::Level {

// The progress of one pad: the work still to do and the full amount of it, in seconds.
// Whoever changes them calls SetChanged so the bound pad view redraws.
class ItemModel : public ::Core::Observable {
public:
    float Duration = 0.0f;
    float DurationNominal = 0.0f;
};

} // namespace Game::Level
