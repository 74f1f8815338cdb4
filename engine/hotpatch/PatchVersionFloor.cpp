/*
 * Keeps one version text in a file and orders other versions against it. Refusal is the question
 * before a load, Loaded the record after it; both read the file anew through Highest, so no copy
 * in memory can go stale. Highest returns only text that Parts accepts, which is why the others
 * dereference Parts(*highest) unchecked.
 */
#include "engine/hotpatch/PatchVersionFloor.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace Engine {

PatchVersionFloor::PatchVersionFloor(std::filesystem::path file) : _file(std::move(file)) {}

std::optional<std::vector<std::uint64_t>> PatchVersionFloor::Parts(std::string_view version) {
    if (version.empty() || version.size() > 64) return std::nullopt;
    std::vector<std::uint64_t> parts;
    std::size_t start = 0;
    // "1.0" takes two rounds: dot 1, start 2, then dot 3 (the size), start 4, which ends the loop.
    // The <= gives "1." one more round with an empty part, so it is refused.
    while (start <= version.size()) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        const std::string_view part = version.substr(start, dot - start);
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // from_chars stops at the first character that is no digit, so "1a" is caught by the end
        // check; a number beyond 64 bits is caught by the error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(number);
        start = dot + 1;
    }
    return parts;
}

int PatchVersionFloor::Compare(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::uint64_t left = i < a.size() ? a[i] : 0;
        const std::uint64_t right = i < b.size() ? b[i] : 0;
        // Parts compare as numbers, so 1.10 is above 1.9; 1.2 and 1.2.0 are equal.
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

std::optional<std::string> PatchVersionFloor::Highest() const {
    std::optional<std::string> text = Files::ReadText(_file);
    if (!text) return std::nullopt;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    if (!Parts(*text)) {
        // Damaged: nothing is known to be loaded, which only ever lets a patch through that is
        // signed for this very application version.
        Log::Warning("hot-fix patch: the kept version \"" + *text + "\" is unreadable; ignored");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> PatchVersionFloor::Refusal(std::string_view version) const {
    const std::optional<std::string> highest = Highest();
    if (!highest) return std::nullopt;
    const std::optional<std::vector<std::uint64_t>> parts = Parts(version);
    if (!parts) return "its version \"" + std::string(version) + "\" cannot be ordered after " + *highest;
    // An equal version passes, so the patch loaded last can be loaded again.
    if (Compare(*parts, *Parts(*highest)) < 0)
        return "version " + std::string(version) + " is older than " + *highest + ", which was loaded before";
    return std::nullopt;
}

void PatchVersionFloor::Loaded(std::string_view version) {
    const std::optional<std::vector<std::uint64_t>> parts = Parts(version);
    if (!parts) return;
    // An equal version leaves the file as it is: after "1.0", loading "1.0.0" writes nothing.
    if (const std::optional<std::string> highest = Highest(); highest && Compare(*parts, *Parts(*highest)) <= 0)
        return;
    if (!Files::WriteText(_file, std::string(version) + "\n"))
        Log::Warning("hot-fix patch: the loaded version could not be kept in " + _file.string());
}

} // namespace Engine
