/*
 * Opens a zip archive held in memory, indexes its entries by short asset name, and inflates single
 * entries on demand. LoadFromFile only reads the bytes and passes them to LoadFromMemory, which
 * checks and indexes the archive before an AssetBundle object exists, so a constructed bundle
 * starts out loaded. The constructor puts the bundle into a process-wide list and Unload takes it
 * out, which is what UnloadAllAssetBundles and LoadedCount work from. A null archive_ marks an
 * unloaded bundle, and the methods that read the archive test it first.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <zip.h>

#include <algorithm>

namespace Engine {
namespace {

struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileDeleter {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Only the last dot is cut, so "a/b.tar.gz" gives "b.tar". A dot in first place is kept: ".cfg"
// stays ".cfg" instead of becoming an empty name.
std::string AssetNameOf(std::string_view entry) {
    const std::size_t slash = entry.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

std::vector<AssetBundle*>& OpenBundles() {
    static std::vector<AssetBundle*> bundles;
    return bundles;
}

} // namespace

// Member order matters: members are destroyed in reverse, so zip is closed before the bytes it
// reads from are freed.
struct AssetBundle::Archive {
    Bytes data; // the archive reads straight from these bytes
    std::unique_ptr<zip_t, ZipDeleter> zip;
    std::vector<std::string> names;                           // archive order
    std::map<std::string, zip_uint64_t, std::less<>> entries; // name -> entry index
};

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {
    OpenBundles().push_back(this);
}

AssetBundle::~AssetBundle() {
    Unload();
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes data) {
    // libzip takes zero bytes for an empty archive; for a bundle it is a failed download.
    if (data.empty()) {
        Log::Error("asset bundle: not a readable archive: no bytes");
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    // The bytes move to their final place before libzip is given their address; the 0 passed below
    // tells it not to free them.
    archive->data = std::move(data);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive->data.data(), archive->data.size(), 0, &error);
    if (source) {
        archive->zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        // On success the archive owns the source; on failure it still belongs to the caller, so it
        // is freed here.
        if (!archive->zip) zip_source_free(source);
    }
    if (!archive->zip) {
        Log::Error(std::string("asset bundle: not a readable archive: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive->zip.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > MaxEntries) {
        Log::Error("asset bundle: refused: " + std::to_string(count) + " entries (at most " +
                   std::to_string(MaxEntries) + ")");
        return nullptr;
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* entry = zip_get_name(archive->zip.get(), static_cast<zip_uint64_t>(index), 0);
        if (!entry || std::string_view(entry).ends_with('/')) continue; // folders are not assets
        std::string name = AssetNameOf(entry);
        if (name.empty()) continue;
        if (archive->entries.contains(name)) {
            Log::Warning("asset bundle: '" + std::string(entry) + "' repeats the asset name '" + name +
                         "'; the first one is used");
            continue;
        }
        // names and entries grow together, one item each per accepted entry; the name is copied
        // into the map first because the next line moves it away.
        archive->entries.emplace(name, static_cast<zip_uint64_t>(index));
        archive->names.push_back(std::move(name));
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(archive)));
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::optional<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes) {
        Log::Error("asset bundle: cannot read " + file.string());
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes));
}

void AssetBundle::UnloadAllAssetBundles() {
    // Unload() edits the list: work on a copy.
    const std::vector<AssetBundle*> bundles = OpenBundles();
    for (AssetBundle* bundle : bundles)
        bundle->Unload();
}

std::size_t AssetBundle::LoadedCount() {
    return OpenBundles().size();
}

// Repeated calls return at once, so the destructor may follow an explicit Unload.
void AssetBundle::Unload() {
    if (!archive_) return;
    archive_.reset();
    auto& bundles = OpenBundles();
    bundles.erase(std::remove(bundles.begin(), bundles.end(), this), bundles.end());
}

// An unknown name returns empty without a log line; an unloaded bundle, or an entry that fails to
// open, is too large or is damaged, is logged. Bytes gathered before a failure are dropped, so a
// partial asset is not returned.
std::optional<Bytes> AssetBundle::LoadBytes(std::string_view name) const {
    if (!archive_) {
        Log::Warning("asset bundle: load of '" + std::string(name) + "' from an unloaded bundle");
        return std::nullopt;
    }
    const auto found = archive_->entries.find(name);
    if (found == archive_->entries.end()) return std::nullopt;

    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_t* zip = archive_->zip.get();
    std::unique_ptr<zip_file_t, ZipFileDeleter> file(zip_fopen_index(zip, found->second, 0));
    if (!file || zip_stat_index(zip, found->second, 0, &stat) != 0) {
        Log::Error("asset bundle: cannot open asset '" + std::string(name) + "': " + zip_strerror(zip));
        return std::nullopt;
    }
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > MaxEntryBytes) {
        Log::Error("asset bundle: asset '" + std::string(name) + "' refused: it claims " +
                   std::to_string(stat.size) + " bytes (at most " + std::to_string(MaxEntryBytes) + ")");
        return std::nullopt;
    }
    Bytes bytes;
    if (stat.valid & ZIP_STAT_SIZE) bytes.reserve(static_cast<std::size_t>(stat.size));
    std::uint8_t chunk[16384];
    zip_int64_t count;
    // zip_fread returns the number of bytes read, 0 at the end and a negative value on error, so
    // the loop ends for two reasons that are told apart below.
    while ((count = zip_fread(file.get(), chunk, sizeof chunk)) > 0) {
        // The declared size may lie: the cap holds while inflating too.
        if (bytes.size() + static_cast<std::size_t>(count) > MaxEntryBytes) {
            Log::Error("asset bundle: asset '" + std::string(name) + "' refused: it inflates past " +
                       std::to_string(MaxEntryBytes) + " bytes");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // A short or damaged entry (bad deflate data, CRC mismatch) reads as an error, not as text.
    if (count < 0) {
        Log::Error("asset bundle: asset '" + std::string(name) +
                   "' is damaged: " + zip_file_strerror(file.get()));
        return std::nullopt;
    }
    return bytes;
}

// Copies the bytes one for one, with no decoding; zero bytes and a leading byte-order mark stay in
// the text.
std::optional<std::string> AssetBundle::LoadTextAsset(std::string_view name) const {
    std::optional<Bytes> bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Unlike a load, asking an unloaded bundle just answers false, without a warning.
bool AssetBundle::Contains(std::string_view name) const {
    return archive_ && archive_->entries.contains(name);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return archive_ ? archive_->names : std::vector<std::string>{};
}

} // namespace Engine
