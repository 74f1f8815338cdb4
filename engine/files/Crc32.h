#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// CRC-32 with the zip polynomial: the check value of downloaded bundles.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace Engine
