/*
 * Reads the chunks of WAV data and keeps the format and the sample count, not the samples. Load
 * reads a whole file and hands it to FromWav, which checks the RIFF/WAVE tags and then walks the
 * chunks in order. The format chunk must come before the data chunk, because the data size is
 * turned into frames with the format's block size. Parsing ends at the first data chunk.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace Engine {

namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

// WAV numbers are little-endian, so the loop starts at the highest byte: 44 AC 00 00 gives 0xAC44,
// which is 44100. The caller checks that four bytes are there.
std::uint32_t ReadU32(std::span<const std::byte> data, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::to_integer<std::uint32_t>(data[at + i]);
    return value;
}

std::uint16_t ReadU16(std::span<const std::byte> data, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<std::uint16_t>(data[at]) |
                                      (std::to_integer<std::uint16_t>(data[at + 1]) << 8));
}

// False when fewer than four bytes remain, so data that is too short fails as a missing header.
bool HasTag(std::span<const std::byte> data, std::size_t at, const char* tag) {
    return at + 4 <= data.size() && std::memcmp(data.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

std::shared_ptr<const AudioClip> Fail(std::string* error, const std::string& name, const char* reason) {
    if (error) *error = "Malformed WAV data in '" + name + "': " + reason;
    return nullptr;
}

} // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, int bitsPerSample, std::size_t samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), bitsPerSample_(bitsPerSample),
      samples_(samples) {}

float AudioClip::length() const {
    // Divides as double and narrows at the end: 66150 samples at 44100 Hz give 1.5 seconds.
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::byte> data,
                                                    std::string* error) {
    if (!HasTag(data, 0, "RIFF") || !HasTag(data, 8, "WAVE")) return Fail(error, name, "no RIFF/WAVE header");
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= data.size()) {
        const std::uint32_t size = ReadU32(data, at + 4);
        const std::size_t body = at + 8;
        if (HasTag(data, at, "fmt ")) {
            if (size < 16 || body + 16 > data.size()) return Fail(error, name, "short format chunk");
            Format f;
            f.code = ReadU16(data, body);
            f.channels = ReadU16(data, body + 2);
            f.rate = ReadU32(data, body + 4);
            f.blockAlign = ReadU16(data, body + 12);
            f.bits = ReadU16(data, body + 14);
            // The extensible form keeps the real code in the sub-format at byte 24: 16 basic
            // bytes, then 2 for the extension size, 2 for valid bits and 4 for the channel mask.
            if (f.code == formatExtensible && size >= 26 && body + 26 <= data.size())
                f.code = ReadU16(data, body + 24); // the sub-format's first two bytes
            if (f.code != formatPcm && f.code != formatFloat)
                return Fail(error, name, "not PCM or float samples");
            // Bits are rounded up to whole bytes: 2 channels of 16 bits need a block of 2 * 2 = 4.
            // Passing this check also means blockAlign is not zero, which the division below
            // relies on.
            if (f.channels == 0 || f.rate == 0 || f.bits == 0 ||
                f.blockAlign != f.channels * ((f.bits + 7) / 8))
                return Fail(error, name, "inconsistent format fields");
            format = f;
        } else if (HasTag(data, at, "data")) {
            if (!format) return Fail(error, name, "data chunk before the format chunk");
            if (body + size > data.size()) return Fail(error, name, "data chunk runs past the end");
            if (size % format->blockAlign != 0)
                return Fail(error, name, "data chunk ends inside a sample frame");
            return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(format->rate),
                                                     format->channels, format->bits,
                                                     size / format->blockAlign);
        }
        // A body of 5 bytes moves on by 6. Chunks of other kinds are skipped this way.
        at = body + size + (size & 1u); // chunks are padded to an even size
    }
    return Fail(error, name, "no data chunk");
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "Cannot open audio file " + file.string();
        return nullptr;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(file.stem().string(), std::as_bytes(std::span(bytes)), error);
}

} // namespace Engine
