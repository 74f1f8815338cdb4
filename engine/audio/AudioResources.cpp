/*
 * Keeps loaded clips in one process-wide map from path to shared clip. A load tries the map first,
 * then finds and parses the resource file, and stores only a success, so a failed path is tried
 * again on the next call.
 */
#include "engine/audio/AudioResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <map>
#include <string>

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}
} // namespace

std::shared_ptr<const AudioClip> AudioResources::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    const auto file = Resources::Find(path);
    if (!file) return nullptr;
    std::string error;
    auto clip = AudioClip::Load(*file, &error);
    if (!clip) {
        Log::Error(error);
        return nullptr;
    }
    cache.emplace(std::string(path), clip);
    return clip;
}

std::string AudioResources::PathOf(const AudioClip& clip) {
    // Searches by address, so after ClearCache a clip still in use reports its name instead.
    for (const auto& [path, cached] : Cache())
        if (cached.get() == &clip) return path;
    return clip.name();
}

void AudioResources::ClearCache() {
    Cache().clear();
}

} // namespace Engine
