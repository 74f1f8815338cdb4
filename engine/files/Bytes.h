#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A whole file, download body or archive in memory.
using Bytes = std::vector<std::uint8_t>;

} // namespace Engine
