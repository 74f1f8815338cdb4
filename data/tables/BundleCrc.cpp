#include "data/tables/BundleCrc.h"

#include "engine/files/Crc32.h"

namespace Game::Config {

std::uint32_t BundleCrc::Compute(std::span<const std::uint8_t> bytes) {
    return Engine::Crc32(bytes);
}

} // namespace Game::Config
