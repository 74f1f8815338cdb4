/*
 * Collects named entries and writes them as a zip archive into a memory buffer managed by libzip.
 * Add only stores copies; Build creates the archive, adds the entries in order, closes it, and
 * then reads the finished bytes back. Build leaves the stored entries as they are, so it can be
 * called again after more are added.
 */
#include "engine/assets/AssetBundleBuilder.h"

#include "engine/core/Log.h"

#include <zip.h>

#include <memory>

namespace Engine {
namespace {

struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceDeleter>;

// 1980-01-01 00:00, the earliest time a zip entry can carry.
constexpr zip_uint16_t kDosTime = 0;
// Year since 1980 from bit 9, month from bit 5, day in the low bits: 0 + 32 + 1 = 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// libzip reads the content only when the archive is closed and does not copy it here, so entries
// must stay alive and unchanged until then. Adding a name that is already present fails, and with
// it the whole build.
bool AddEntries(zip_t* zip, const auto& entries) {
    for (const auto& entry : entries) {
        zip_source_t* data = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        if (!data) return false;
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            return false;
        }
        if (zip_file_set_dostime(zip, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0) != 0)
            return false;
    }
    return true;
}

std::optional<Bytes> ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(source) != 0) return std::nullopt;
    std::optional<Bytes> bytes;
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        Bytes buffer(static_cast<std::size_t>(stat.size));
        if (zip_source_read(source, buffer.data(), buffer.size()) ==
            static_cast<zip_int64_t>(buffer.size())) {
            bytes = std::move(buffer);
        }
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

void AssetBundleBuilder::Add(std::string entryName, std::string_view content) {
    entries_.push_back({std::move(entryName), std::string(content)});
}

std::optional<Bytes> AssetBundleBuilder::Build() const {
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_t* zip = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        Log::Error("asset bundle builder: cannot start an archive");
        return std::nullopt;
    }
    zip_source_keep(buffer.get()); // the archive takes a reference; we read the result after closing it
    // A successful zip_close frees the archive; a failed one leaves it open, so its error text is
    // read before zip_discard.
    if (!AddEntries(zip, entries_) || zip_close(zip) != 0) {
        Log::Error(std::string("asset bundle builder: cannot write the archive: ") + zip_strerror(zip));
        zip_discard(zip);
        return std::nullopt;
    }
    std::optional<Bytes> bytes = ReadAll(buffer.get());
    if (!bytes) Log::Error("asset bundle builder: cannot read the written archive");
    return bytes;
}

} // namespace Engine
