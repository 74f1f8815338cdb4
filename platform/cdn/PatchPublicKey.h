#pragma once

#include <cstdint>
#include <span>

// The Ed25519 public key hot-fix patches must be signed with. It is compiled into the game
// (a settings file in the data folder must not be able to swap it); the build writes its
// definition (tools/CMakeLists.txt). Empty when the build has no key: then no patch loads.
std::span<const std::uint8_t> PatchPublicKey();
