#pragma once

namespace Engine {

class InputFrame;

// A device or script that reports input. Input polls the attached source once per frame with the
// unscaled seconds since it was attached.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(double secondsSinceAttached, InputFrame& frame) = 0;
};

} // namespace Engine
