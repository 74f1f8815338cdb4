#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Engine {

// A sound asset: its name and format, read from PCM WAV data. The headless
// engine plays no samples, so only what the game reads is kept: the length in
// seconds comes from the data chunk's size, the sample rate and the frame size.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, int bitsPerSample, std::size_t samples);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int bitsPerSample() const { return bitsPerSample_; }
    std::size_t samples() const { return samples_; } // sample frames per channel
    float length() const;                            // seconds

    // Parses RIFF/WAVE data (PCM or float). Null on malformed data, with the reason in `error`.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const std::byte> data,
                                                    std::string* error = nullptr);
    // Reads a .wav file; the clip is named after the file's stem. Null when missing or malformed.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file,
                                                 std::string* error = nullptr);

private:
    std::string name_;
    int frequency_;
    int channels_;
    int bitsPerSample_;
    std::size_t samples_;
};

} // namespace Engine
