#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The signed hot-fix file: a 64-byte Ed25519 signature, then the Lua source. The signature
// covers "hotel-patch-v1", the application version, the patch version and the source, joined
// by NUL bytes, so a patch signed for one version is refused by any other.
class PatchSignature {
public:
    static constexpr std::size_t kSignatureBytes = 64;
    static constexpr std::size_t kPublicKeyBytes = 32;
    static constexpr std::size_t kSecretKeyBytes = 64;

    struct KeyPair {
        std::vector<std::uint8_t> publicKey;
        std::vector<std::uint8_t> secretKey;
    };

    struct Checked {
        bool verified = false;
        std::string source; // the signed source, when verified
        std::string reason; // why not, otherwise
    };

    static Checked Verify(std::span<const std::uint8_t> file, std::span<const std::uint8_t> publicKey,
                          std::string_view applicationVersion, std::string_view patchVersion);
    // Signature + source, as the patch server serves it. The secret key must have
    // kSecretKeyBytes bytes (else the result is empty).
    static std::vector<std::uint8_t> Sign(std::string_view source, std::span<const std::uint8_t> secretKey,
                                          std::string_view applicationVersion, std::string_view patchVersion);
    static KeyPair GenerateKeyPair();

    static std::string SignedMessage(std::string_view applicationVersion, std::string_view patchVersion,
                                     std::string_view source);

    // Keys travel as lower-case hex text (key files, the build's compiled-in key).
    static std::string ToHex(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text);
};

} // namespace Engine
