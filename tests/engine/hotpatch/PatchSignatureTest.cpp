/*
 * Signs a short Lua source for an application version and a patch version and checks when Verify
 * hands the source back. The fixture makes a key pair, Sign puts a signature together with the
 * source, and each tampering row then alters the file, the key or the versions before Verify sees
 * them. A refusal must name its reason and give no source.
 */
#include "engine/hotpatch/PatchSignature.h"

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

using Engine::PatchSignature;

constexpr const char* kSource = "return { }";

struct Tampering {
    const char* name;
    // Changes the signed file, the key or the versions the game checks with.
    std::function<void(std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& key, std::string& app,
                       std::string& patch)>
        change;
    // A fragment of the reason Verify must give, not the whole text.
    const char* reason;
};

void PrintTo(const Tampering& t, std::ostream* out) {
    *out << t.name;
}

class PatchSignatureTest : public testing::TestWithParam<Tampering> {
protected:
    // GoogleTest builds a new fixture for each test, so no two tests share a key pair.
    PatchSignature::KeyPair pair = PatchSignature::GenerateKeyPair();
};

TEST_F(PatchSignatureTest, ASignedPatchVerifiesAndGivesItsSource) {
    const auto file = PatchSignature::Sign(kSource, pair.secretKey, "1.0.0", "1.0.1");
    // The file has room for the signature and the source only. The versions are signed but not
    // stored, so Verify has to be told them.
    ASSERT_EQ(file.size(), PatchSignature::kSignatureBytes + std::string_view(kSource).size());
    const PatchSignature::Checked checked = PatchSignature::Verify(file, pair.publicKey, "1.0.0", "1.0.1");
    EXPECT_TRUE(checked.verified) << checked.reason;
    EXPECT_EQ(checked.source, kSource);
}

TEST_P(PatchSignatureTest, IsRefused) {
    std::vector<std::uint8_t> file = PatchSignature::Sign(kSource, pair.secretKey, "1.0.0", "1.0.1");
    std::vector<std::uint8_t> key = pair.publicKey;
    std::string app = "1.0.0";
    std::string patch = "1.0.1";
    // The change works on copies after signing, so the signature still belongs to the untouched
    // values.
    GetParam().change(file, key, app, patch);
    const PatchSignature::Checked checked = PatchSignature::Verify(file, key, app, patch);
    EXPECT_FALSE(checked.verified);
    // The source stays empty on refusal, so a caller that forgets to look at verified has nothing
    // to run.
    EXPECT_TRUE(checked.source.empty());
    EXPECT_NE(checked.reason.find(GetParam().reason), std::string::npos) << checked.reason;
}

INSTANTIATE_TEST_SUITE_P(
    PatchSignature, PatchSignatureTest,
    testing::Values(
        Tampering{"SourceByteChanged", [](auto& file, auto&, auto&, auto&) { file.back() ^= 1; },
                  "does not verify"},
        Tampering{"SignatureByteChanged", [](auto& file, auto&, auto&, auto&) { file[3] ^= 0x80; },
                  "does not verify"},
        Tampering{"OtherKey",
                  [](auto&, auto& key, auto&, auto&) { key = PatchSignature::GenerateKeyPair().publicKey; },
                  "does not verify"},
        Tampering{"OtherApplicationVersion", [](auto&, auto&, auto& app, auto&) { app = "1.0.1"; },
                  "does not verify"},
        Tampering{"OtherPatchVersion", [](auto&, auto&, auto&, auto& patch) { patch = "1.0.2"; },
                  "does not verify"},
        // The NUL separators keep "1.0" + "0.1" apart from "1.00" + ".1".
        Tampering{"VersionsShifted",
                  [](auto&, auto&, auto& app, auto& patch) {
                      // Joined without separators, both pairs read "1.0.01.0.1", since "1.0.0" +
                      // "1.0.1" equals "1.0.01" + ".0.1". Only the separator tells them apart.
                      app = "1.0.01";
                      patch = ".0.1";
                  },
                  "does not verify"},
        Tampering{"Truncated", [](auto& file, auto&, auto&, auto&) { file.resize(40); }, "truncated"},
        Tampering{
            "Unsigned",
            [](auto& file, auto&, auto&, auto&) { file.assign(kSource, kSource + std::strlen(kSource)); },
            "truncated"},
        Tampering{"NoKeyBuiltIn", [](auto&, auto& key, auto&, auto&) { key.clear(); }, "no patch key"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatchSignatureHex, RoundTripsAndRefusesWhatIsNoHex) {
    // The first byte shows that leading zeros are kept: 0x00 becomes "00".
    const std::vector<std::uint8_t> bytes{0x00, 0x7f, 0xa0, 0xff};
    EXPECT_EQ(PatchSignature::ToHex(bytes), "007fa0ff");
    // Upper-case digits and a trailing newline are accepted, as in a key read from a text file.
    EXPECT_EQ(PatchSignature::FromHex("007FA0ff\n"), bytes);
    EXPECT_EQ(PatchSignature::FromHex(""), std::vector<std::uint8_t>{});
    // An odd number of digits and letters outside hex give an empty optional, unlike the empty
    // text above, which is valid and gives zero bytes.
    EXPECT_FALSE(PatchSignature::FromHex("abc"));
    EXPECT_FALSE(PatchSignature::FromHex("zz"));
}

} // namespace
