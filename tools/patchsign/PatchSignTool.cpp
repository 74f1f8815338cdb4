/*
 * Creates a signing key pair on disk and signs patch files with its secret half. Keygen stores
 * both keys as hex text through WriteNewFile, and Sign reads the secret one back, so a key file
 * must exist before anything can be signed. Both stop at the first failure and hand back a flag
 * with a message.
 */
#include "tools/patchsign/PatchSignTool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/files/Files.h"
#include "engine/hotpatch/PatchSignature.h"

namespace PatchSignTool {

namespace {

// Creates the file with the given mode, failing when it exists, and writes the text whole.
bool WriteNewFile(const std::filesystem::path& file, const std::string& text, mode_t mode,
                  std::string& error) {
    // O_EXCL joins the existence test and the creation in one step, so a file that appears after
    // Keygen's own check is still not overwritten. The mode applies from creation, leaving no
    // moment with wider permissions.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        error = file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // A write may take fewer bytes than asked: if 100 of 129 go out, the next pass starts at
    // offset 100 and asks for 29.
    while (written < text.size()) {
        const ssize_t step = ::write(descriptor, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            error = file.string() + ": " + std::strerror(errno);
            ::close(descriptor);
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!synced) error = file.string() + ": not written to disk";
    return synced;
}

} // namespace

Result Keygen(const std::filesystem::path& folder) {
    const std::filesystem::path publicFile = folder / kPublicKeyFile;
    const std::filesystem::path secretFile = folder / kSecretKeyFile;
    // One existing file is enough to refuse, otherwise a new key could end up beside the old half
    // of another pair.
    if (Engine::Files::Exists(publicFile) || Engine::Files::Exists(secretFile)) {
        return {false, "keys already exist in " + folder.string() + "; not replaced"};
    }
    if (!Engine::Files::CreateDirectory(folder)) return {false, "cannot make " + folder.string()};
    const Engine::PatchSignature::KeyPair pair = Engine::PatchSignature::GenerateKeyPair();
    std::string error;
    // The secret goes first, and a failure there skips the public file.
    if (!WriteNewFile(secretFile, Engine::PatchSignature::ToHex(pair.secretKey) + "\n", 0600, error) ||
        !WriteNewFile(publicFile, Engine::PatchSignature::ToHex(pair.publicKey) + "\n", 0644, error)) {
        return {false, error};
    }
    return {true, "wrote " + publicFile.string() + " and " + secretFile.string()};
}

Result Sign(const SignRequest& request) {
    const std::optional<std::string> keyText = Engine::Files::ReadText(request.secretKey);
    if (!keyText) return {false, "cannot read the secret key " + request.secretKey.string()};
    const auto key = Engine::PatchSignature::FromHex(*keyText);
    // Hex that decodes to the wrong length is refused here, before the input is read.
    if (!key || key->size() != Engine::PatchSignature::kSecretKeyBytes) {
        return {false, request.secretKey.string() + " is no secret key"};
    }
    const std::optional<std::string> source = Engine::Files::ReadText(request.input);
    if (!source) return {false, "cannot read " + request.input.string()};
    const std::vector<std::uint8_t> signedFile =
        Engine::PatchSignature::Sign(*source, *key, request.applicationVersion, request.patchVersion);
    if (!Engine::Files::WriteBytes(request.output, signedFile))
        return {false, "cannot write " + request.output.string()};
    return {true, "signed " + request.input.string() + " for application " + request.applicationVersion +
                      ", patch " + request.patchVersion};
}

} // namespace PatchSignTool
