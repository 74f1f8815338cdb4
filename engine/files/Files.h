#pragma once

#include "engine/files/Bytes.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Files and folders of the persistent data folder (and any other path the game names).
// Nothing throws: failures are logged with the path and the system's reason and come
// back as false / empty. A read of a file that is not there is not logged (callers
// ask for optional files all the time).
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);
    static bool IsDirectory(const std::filesystem::path& path);

    static std::optional<Bytes> ReadBytes(const std::filesystem::path& file);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Atomic replace: the data goes to a temp file in the same folder, is synced, then
    // renamed over the target, so a reader (or a crash) sees the old file or the new
    // one, never half of one. Missing parent folders are created.
    static bool WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> data);
    static bool WriteText(const std::filesystem::path& file, std::string_view text);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& folder);
    // True when the file is gone afterwards (deleting a missing file succeeds).
    static bool DeleteFile(const std::filesystem::path& file);
    // Deletes the folder and everything in it; true when it is gone afterwards.
    static bool DeleteDirectory(const std::filesystem::path& folder);
    // Names of the regular files directly in the folder, sorted; empty when missing.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder);

    // Puts a fully written folder in the place of another in one step: the target's old
    // contents are swapped out atomically (both folders must be on one file system) and then
    // deleted; a reader or a crash sees the old set or the new one, never a mix. Where the
    // file system cannot swap, the old folder is first moved aside to "<target>.old", and
    // RecoverReplacedDirectory puts it back if the process died in between.
    static bool ReplaceDirectory(const std::filesystem::path& staged, const std::filesystem::path& target);
    static void RecoverReplacedDirectory(const std::filesystem::path& target);

    // Deletes the temp files an interrupted atomic write left in the folder and below it
    // (the process died between making the temp file and renaming it); returns how many.
    // Run at start, before anything writes.
    static int RemoveStaleTempFiles(const std::filesystem::path& folder);
    // Whether a file name is one of the temp files WriteBytes makes.
    static bool IsTempFileName(std::string_view name);

    // A name safe to use as one path segment: [A-Za-z0-9._-]+, not "." or "..".
    // Names that come from downloaded data must pass this before they form a path.
    static bool IsSafePathSegment(std::string_view name);
};

} // namespace Engine
