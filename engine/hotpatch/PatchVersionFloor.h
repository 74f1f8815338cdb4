#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The highest patch version this device has ever loaded, kept in a file of the data folder, so
// that a patch signed for an older version is never loaded again: the signature proves who made
// a patch, not that it is the current one, and the file naming the version comes unsigned.
//
// Versions are dotted whole numbers ("1.0.1"); they compare part by part, a missing part
// counting 0. A version of another form cannot be ordered: it is refused once a floor is kept,
// and it never becomes the floor.
class PatchVersionFloor {
public:
    explicit PatchVersionFloor(std::filesystem::path file);

    // Why the version may not load, or none when it is at or above the floor.
    std::optional<std::string> Refusal(std::string_view version) const;
    // After a load: raises the floor to the version when that is higher.
    void Loaded(std::string_view version);
    // The floor kept, if any.
    std::optional<std::string> Highest() const;

    static std::optional<std::vector<std::uint64_t>> Parts(std::string_view version);
    // Negative, zero or positive as a is below, equal to or above b.
    static int Compare(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

private:
    std::filesystem::path _file;
};

} // namespace Engine
