#pragma once

#include "engine/tween/CatmullRomPath.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

// The last few measured paths, by their exact points and resolution. Measuring samples every
// segment, which costs far more than stepping along the path; coins thrown one after another
// from the same spot to the same place fly the same curve, so they share one measurement.
// A path is a pure function of its points, so a shared one walks exactly like a fresh one.
class CatmullRomPathCache {
public:
    std::shared_ptr<const CatmullRomPath> Get(std::vector<CatmullRomPath::Point> points, int resolution);

private:
    static constexpr std::size_t kKept = 4;
    std::array<std::shared_ptr<const CatmullRomPath>, kKept> kept_;
    std::size_t next_ = 0;
};

} // namespace Engine
