#pragma once

namespace Game::Config {

// The three star counters of a hotel: all stars, build stars, stars won through adverts.
enum class StarType {
    None = 0,
    Build = 1,
    Video = 2,
};

} // namespace Game::Config
