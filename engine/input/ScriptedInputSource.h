#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputEvent.h"

namespace Engine {

// Plays a parsed input script (ScriptedInput) frame by frame. Every event whose time has come is
// applied, but a finger changes at most once per frame, so a tap is seen going down and then up.
class ScriptedInputSource : public InputSource {
public:
    explicit ScriptedInputSource(std::vector<ScriptedInputEvent> events);

    void Poll(double secondsSinceAttached, InputFrame& frame) override;
    bool Finished() const { return next_ >= events_.size(); }

    // Fingers already changed in the frame being filled.
    using ChangedFingers = std::array<bool, ScriptedInput::MaxFingers>;
    // Applies one event to the frame unless its finger already changed in it (then false: the
    // event waits for the next frame, and so do the events after it, to keep their order).
    // Clicks need the source that looked up their point: here they are passed over.
    static bool Apply(const ScriptedInputEvent& event, InputFrame& frame, ChangedFingers& changed);

    // Where a click on a named object lands on screen; empty when there is no such active object.
    // The UI sets it (the input knows no objects); without one every click is logged and skipped.
    using ClickResolver = std::function<std::optional<Vector2>(std::string_view objectPath)>;
    static void SetClickResolver(ClickResolver resolver);

private:
    bool ApplyClick(const ScriptedInputEvent& event, InputFrame& frame, ChangedFingers& changed);

    std::vector<ScriptedInputEvent> events_;
    size_t next_ = 0;
    // Where each finger's click went down; empty: no click of that finger is on the screen.
    std::array<std::optional<Vector2>, ScriptedInput::MaxFingers> clicks_{};
};

} // namespace Engine
