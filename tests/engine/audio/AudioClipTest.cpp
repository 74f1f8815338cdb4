/*
 * Builds WAV files byte by byte from a WavSpec and passes them to AudioClip::FromWav, checking the
 * length of good files and the reason given for bad ones. MakeWav writes the header, an optional
 * extra chunk, the format chunk and the data chunk through the little Put helpers. Each broken
 * file comes from a spec whose fields contradict each other or are not accepted, so the tests need
 * no sound files on disk.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds RIFF/WAVE bytes; the fields are parameters so broken files can be made too.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint32_t dataBytes = 8000;
    // Changes the size field alone; dataBytes bytes are still written. Declaring 5000 over 100
    // real bytes gives a chunk that claims to run past the end.
    std::uint32_t declaredDataBytes = 0; // 0: the real size
    bool extraChunkFirst = false;
};

// Writes the low byte first, as RIFF requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
void PutU32(std::vector<std::byte>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<std::byte>& out, std::uint16_t v) {
    out.push_back(static_cast<std::byte>(v & 0xFF));
    out.push_back(static_cast<std::byte>(v >> 8));
}
// Reads exactly four characters, so a shorter name needs padding, as in "fmt ".
void PutTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>(tag[i]));
}

std::vector<std::byte> MakeWav(const WavSpec& spec) {
    std::vector<std::byte> out;
    PutTag(out, "RIFF");
    PutU32(out, 0); // RIFF size is not trusted by the reader
    PutTag(out, "WAVE");
    if (spec.extraChunkFirst) {
        PutTag(out, "LIST");
        // The reader has to skip four bytes although the size says three; otherwise it would look
        // for the next chunk one byte too early.
        PutU32(out, 3); // odd size: padded to 4
        for (int i = 0; i < 4; ++i)
            out.push_back(std::byte{0});
    }
    PutTag(out, "fmt ");
    // Size of the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    PutU32(out, 16);
    PutU16(out, spec.format);
    PutU16(out, spec.channels);
    PutU32(out, spec.rate);
    // Bits are rounded up to whole bytes per sample: 16-bit stereo gives 2 * 2 = 4, and 4-bit mono
    // gives 1.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(spec.channels * ((spec.bits + 7) / 8));
    PutU32(out, spec.rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, spec.bits);
    PutTag(out, "data");
    PutU32(out, spec.declaredDataBytes ? spec.declaredDataBytes : spec.dataBytes);
    out.insert(out.end(), spec.dataBytes, std::byte{0x80});
    return out;
}

struct LengthCase {
    const char* name;
    WavSpec spec;
    float seconds;
};

TEST(AudioClip, LengthComesFromTheDataChunkAndTheFormat) {
    // The specs list their values in the order of WavSpec's fields, so reordering those fields
    // changes the cases. The length is bytes / block size / rate: 2000 / 4 / 1000 = 0.5 s for the
    // stereo case and 4000 / 4 / 4000 = 0.25 s for the float one.
    const LengthCase cases[] = {
        {"8 kHz mono 8-bit, one second", {}, 1.0f},
        {"16-bit stereo at 1 kHz", {1, 2, 1000, 16, 2000}, 0.5f},
        {"float samples", {3, 1, 4000, 32, 4000}, 0.25f},
        {"an unknown chunk before the format", {1, 1, 8000, 8, 1200, 0, true}, 0.15f},
    };
    for (const LengthCase& c : cases) {
        std::string error;
        const auto data = MakeWav(c.spec);
        auto clip = Engine::AudioClip::FromWav("tone", data, &error);
        ASSERT_TRUE(clip) << c.name << ": " << error;
        EXPECT_FLOAT_EQ(clip->length(), c.seconds) << c.name;
        EXPECT_EQ(clip->name(), "tone");
    }
}

TEST(AudioClip, MalformedDataIsRefusedWithAReason) {
    struct BadCase {
        const char* name;
        std::vector<std::byte> data;
        const char* reason;
    };
    auto truncated = MakeWav({1, 1, 8000, 8, 100, 5000});
    auto compressed = MakeWav({2, 1, 8000, 4, 100});
    // A frame takes 2 * 2 = 4 bytes, so 6 bytes end halfway through the second frame.
    auto halfFrame = MakeWav({1, 2, 8000, 16, 6});
    auto noRate = MakeWav({1, 1, 0, 8, 100});
    const BadCase cases[] = {
        {"empty", {}, "no RIFF/WAVE header"},
        {"data past the end", truncated, "runs past the end"},
        {"compressed samples", compressed, "not PCM"},
        {"data ends inside a frame", halfFrame, "inside a sample frame"},
        {"no sample rate", noRate, "inconsistent"},
    };
    for (const BadCase& c : cases) {
        std::string error;
        EXPECT_FALSE(Engine::AudioClip::FromWav("bad", c.data, &error)) << c.name;
        // Looks for a fragment of the message, so the wording around it may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioClip, LoadingAMissingFileGivesNothing) {
    std::string error;
    EXPECT_FALSE(Engine::AudioClip::Load("/nonexistent/folder/clip.wav", &error));
    EXPECT_NE(error.find("Cannot open"), std::string::npos);
}

} // namespace
