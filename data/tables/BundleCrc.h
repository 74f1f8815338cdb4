#pragma once

#include <cstdint>
#include <span>

namespace Game::Config {

// The check value of a table bundle: CRC-32 (the zip polynomial) of the bundle's bytes,
// written in "l_AssetBundleVersion" as a signed 32-bit integer (the table's integer type).
class BundleCrc {
public:
    static std::uint32_t Compute(std::span<const std::uint8_t> bytes);
    static int AsTableInt(std::uint32_t crc) { return static_cast<int>(crc); }
};

} // namespace Game::Config
