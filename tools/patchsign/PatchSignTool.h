#pragma once

#include <filesystem>
#include <string>

// The hot-fix patch signer: makes key pairs and signs patch sources for the patch server.
namespace PatchSignTool {

inline constexpr const char* kPublicKeyFile = "patch-public.key";
inline constexpr const char* kSecretKeyFile = "patch-secret.key";

struct Result {
    bool ok = false;
    std::string message;
};

// Writes a new key pair into the folder as hex text: the public key, and the secret key
// readable by its owner only (mode 0600). Refuses to replace keys already there.
Result Keygen(const std::filesystem::path& folder);

struct SignRequest {
    std::filesystem::path secretKey;
    std::string applicationVersion;
    std::string patchVersion;
    std::filesystem::path input;
    std::filesystem::path output;
};

// Reads the Lua source and writes signature + source, as the game fetches it.
Result Sign(const SignRequest& request);

} // namespace PatchSignTool
