/*
 * Takes a patch through the whole path from key pair to verified source, in a temporary folder.
 * The tool makes the keys and signs a small Lua file, and then the engine's own PatchSignature
 * reads the public key and checks the result, so both sides must agree on the formats of key and
 * patch.
 */
#include "tools/patchsign/PatchSignTool.h"

#include <sys/stat.h>

#include "engine/files/Files.h"
#include "engine/hotpatch/PatchSignature.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

TEST(PatchSignTool, MakesAPrivateKeyPairOnceAndSignsWhatTheGameVerifies) {
    TestSupport::TempDataFolder folder;
    const std::filesystem::path keys = folder.path() / "keys";
    ASSERT_TRUE(PatchSignTool::Keygen(keys).ok);
    struct stat secret {};
    ASSERT_EQ(::stat((keys / PatchSignTool::kSecretKeyFile).c_str(), &secret), 0);
    // The mask 0777 drops the file type bits from st_mode; 0600 lets the owner read and write and
    // gives nobody else access.
    EXPECT_EQ(secret.st_mode & 0777, 0600);
    EXPECT_FALSE(PatchSignTool::Keygen(keys).ok) << "existing keys are never replaced";

    ASSERT_TRUE(Engine::Files::WriteText(folder.path() / "fix.lua", "return {}"));
    const PatchSignTool::Result signedFile =
        PatchSignTool::Sign({keys / PatchSignTool::kSecretKeyFile, "1.0.0", "1.0.1",
                             folder.path() / "fix.lua", folder.path() / "fix.patch"});
    ASSERT_TRUE(signedFile.ok) << signedFile.message;

    const auto publicKey =
        Engine::PatchSignature::FromHex(*Engine::Files::ReadText(keys / PatchSignTool::kPublicKeyFile));
    const auto file = Engine::Files::ReadBytes(folder.path() / "fix.patch");
    ASSERT_TRUE(publicKey && file);
    // The two version strings are the same as those given to Sign above.
    const auto checked = Engine::PatchSignature::Verify(*file, *publicKey, "1.0.0", "1.0.1");
    EXPECT_TRUE(checked.verified) << checked.reason;
    // The Lua text comes back out of the patch file itself, unchanged by the signing.
    EXPECT_EQ(checked.source, "return {}");

    EXPECT_FALSE(PatchSignTool::Sign({keys / PatchSignTool::kPublicKeyFile, "1.0.0", "1.0.1",
                                      folder.path() / "fix.lua", folder.path() / "other.patch"})
                     .ok)
        << "a public key is no secret key";
}

} // namespace
