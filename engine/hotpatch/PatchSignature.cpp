/*
 * Builds and checks signed patch files with libsodium's detached signatures. Sign and Verify both
 * pass their inputs through SignedMessage, so any change to its layout makes existing signatures
 * fail. The two versions are signed but not stored in the file, so whoever verifies has to supply
 * the same texts. The hex functions turn keys into text and back.
 */
#include "engine/hotpatch/PatchSignature.h"

#include <sodium.h>

namespace Engine {

namespace {

constexpr std::string_view kDomain = "hotel-patch-v1";

void EnsureSodium() {
    // The local static makes sodium_init run on the first call only; later calls cost just a
    // check.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
}

} // namespace

// The NUL separators keep the field boundaries in the signed bytes: without them, versions "1.0"
// and "11" would sign the same text as "1.01" and "1". The source comes last, so it needs no
// terminator and may hold any bytes.
std::string PatchSignature::SignedMessage(std::string_view applicationVersion, std::string_view patchVersion,
                                          std::string_view source) {
    std::string message;
    message.reserve(kDomain.size() + applicationVersion.size() + patchVersion.size() + source.size() + 3);
    message.append(kDomain).push_back('\0');
    message.append(applicationVersion).push_back('\0');
    message.append(patchVersion).push_back('\0');
    message.append(source);
    return message;
}

PatchSignature::Checked PatchSignature::Verify(std::span<const std::uint8_t> file,
                                               std::span<const std::uint8_t> publicKey,
                                               std::string_view applicationVersion,
                                               std::string_view patchVersion) {
    // libsodium gets bare pointers and reads fixed lengths from them, so both sizes must be
    // settled before the call below.
    if (publicKey.size() != kPublicKeyBytes) return {false, {}, "this build has no patch key"};
    // A file of exactly 64 bytes passes this check and counts as an empty source.
    if (file.size() < kSignatureBytes) {
        return {false, {}, "truncated: " + std::to_string(file.size()) + " bytes, no whole signature"};
    }
    EnsureSodium();
    const std::string_view source(reinterpret_cast<const char*>(file.data()) + kSignatureBytes,
                                  file.size() - kSignatureBytes);
    const std::string message = SignedMessage(applicationVersion, patchVersion, source);
    if (crypto_sign_verify_detached(file.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                    message.size(), publicKey.data()) != 0) {
        return {false, {}, "the signature does not verify (tampered, another key or another version)"};
    }
    // The source is copied out, since the view points into the caller's file buffer.
    return {true, std::string(source), {}};
}

std::vector<std::uint8_t> PatchSignature::Sign(std::string_view source,
                                               std::span<const std::uint8_t> secretKey,
                                               std::string_view applicationVersion,
                                               std::string_view patchVersion) {
    if (secretKey.size() != kSecretKeyBytes) return {};
    EnsureSodium();
    const std::string message = SignedMessage(applicationVersion, patchVersion, source);
    std::vector<std::uint8_t> file(kSignatureBytes + source.size());
    // The signature fills the first 64 bytes of the buffer; its length is fixed, so none is asked
    // back (nullptr). A source of 10 bytes gives a file of 74.
    crypto_sign_detached(file.data(), nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                         message.size(), secretKey.data());
    std::copy(source.begin(), source.end(), file.begin() + kSignatureBytes);
    return file;
}

PatchSignature::KeyPair PatchSignature::GenerateKeyPair() {
    EnsureSodium();
    KeyPair pair{std::vector<std::uint8_t>(kPublicKeyBytes), std::vector<std::uint8_t>(kSecretKeyBytes)};
    crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
    return pair;
}

std::string PatchSignature::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High half first: 0x2F becomes '2', then 'f'. FromHex relies on this order.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> PatchSignature::FromHex(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Only trailing blanks are dropped, such as the newline ending a key file; one at the front or
    // inside fails as a digit.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    if (text.size() % 2 != 0) return std::nullopt;
    // Empty text gives an empty vector, not nullopt, so callers still have to check the key's
    // length.
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = digit(text[2 * i]);
        const int low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "a3" gives 10 << 4 | 3 = 163.
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return bytes;
}

} // namespace Engine
