#include "engine/files/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

void LogFailure(std::string_view what, const std::filesystem::path& path, std::string_view reason) {
    Log::Error("files: " + std::string(what) + " " + path.string() + ": " + std::string(reason));
}

void LogErrno(std::string_view what, const std::filesystem::path& path) {
    LogFailure(what, path, std::strerror(errno));
}

// Closes a descriptor when it leaves scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a deferred write error shows here).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

} // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool Files::IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Files::IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<Bytes> Files::ReadBytes(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) LogErrno("cannot open", file);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        LogFailure("cannot read", file, "not a regular file");
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            LogErrno("cannot read", file);
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) {
    std::optional<Bytes> bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> data) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!CreateDirectory(folder)) return false;
    std::string temp = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        LogErrno("cannot create a temp file for", file);
        return false;
    }
    const bool written = WriteAll(fd.Get(), data.data(), data.size()) && ::fsync(fd.Get()) == 0;
    const int writeError = errno;
    if (!written || !fd.Close()) {
        LogFailure("cannot write", file, std::strerror(written ? errno : writeError));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        LogErrno("cannot replace", file);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Files::WriteText(const std::filesystem::path& file, std::string_view text) {
    return WriteBytes(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Files::CreateDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (IsDirectory(folder)) return true;
    LogFailure("cannot create folder", folder, error ? error.message() : "a file is in the way");
    return false;
}

bool Files::DeleteFile(const std::filesystem::path& file) {
    if (IsDirectory(file)) {
        LogFailure("cannot delete", file, "it is a folder");
        return false;
    }
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    LogErrno("cannot delete", file);
    return false;
}

bool Files::DeleteDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!error && !Exists(folder)) return true;
    LogFailure("cannot delete folder", folder, error ? error.message() : "still there");
    return false;
}

std::vector<std::string> Files::ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::filesystem::path AsideOf(const std::filesystem::path& target) {
    return target.string() + ".old";
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    LogErrno("cannot move " + from.string() + " to", to);
    return false;
}

} // namespace

bool Files::ReplaceDirectory(const std::filesystem::path& staged, const std::filesystem::path& target) {
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    if (!IsDirectory(staged) || !CreateDirectory(parent)) return false;
    RecoverReplacedDirectory(target);
    if (!IsDirectory(target)) {
        if (!Rename(staged, target)) return false;
        SyncFolder(parent);
        return true;
    }
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        SyncFolder(parent);
        DeleteDirectory(staged); // now the old contents
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        LogErrno("cannot swap " + staged.string() + " with", target);
        return false;
    }
    const std::filesystem::path aside = AsideOf(target);
    DeleteDirectory(aside);
    if (!Rename(target, aside)) return false;
    if (!Rename(staged, target)) {
        Rename(aside, target);
        return false;
    }
    SyncFolder(parent);
    DeleteDirectory(aside);
    return true;
}

void Files::RecoverReplacedDirectory(const std::filesystem::path& target) {
    const std::filesystem::path aside = AsideOf(target);
    if (!IsDirectory(aside)) return;
    if (IsDirectory(target)) {
        DeleteDirectory(aside);
    } else if (Rename(aside, target)) {
        Log::Warning("files: " + target.string() + " was put back after an interrupted replace");
    }
}

// ".<target>.tmp-XXXXXX", as WriteBytes names them (mkostemp fills the six letters).
bool Files::IsTempFileName(std::string_view name) {
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t suffix = 6;
    if (name.size() < 1 + 1 + marker.size() + suffix || name.front() != '.') return false;
    const std::size_t at = name.size() - suffix - marker.size();
    if (name.substr(at, marker.size()) != marker) return false;
    return std::all_of(name.end() - suffix, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

int Files::RemoveStaleTempFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsTempFileName(it->path().filename().string()))
            stale.push_back(it->path());
    }
    for (const auto& file : stale) {
        if (::unlink(file.c_str()) == 0) ++removed;
        else LogErrno("cannot delete the stale temp file", file);
    }
    if (removed > 0) Log::Info("files: removed " + std::to_string(removed) + " stale temp file(s) in " + folder.string());
    return removed;
}

bool Files::IsSafePathSegment(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

} // namespace Engine
