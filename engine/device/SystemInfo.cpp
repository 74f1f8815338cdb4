#include "engine/device/SystemInfo.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace Engine {
namespace {

const nlohmann::json* DeviceSetting(const char* key) {
    const nlohmann::json* device = Settings::Find("device");
    if (!device || !device->is_object()) return nullptr;
    const auto found = device->find(key);
    return found == device->end() ? nullptr : &*found;
}

int IntSetting(const char* key, int systemValue) {
    const nlohmann::json* device = Settings::Find("device");
    if (device == nullptr) return systemValue;
    return Settings::IntOf(*device, key, std::string("device.") + key).value_or(systemValue);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The value after "name:" on the first line that starts with name.
std::string_view FieldValue(std::string_view text, std::string_view name) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.starts_with(name)) {
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) return line.substr(colon + 1);
        }
        start = end + 1;
    }
    return {};
}

std::string ReadTrimmed(const char* file) {
    return Trim(Files::ReadText(file).value_or(""));
}

// Any plain id is kept as stored (a developer machine may pose as a listed device).
bool IsValidDeviceId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'))
            return false;
    }
    return true;
}

std::string NewDeviceId() {
    std::random_device source;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        int value = nibble(source);
        if (i == 12) value = 4;               // version 4: random
        if (i == 16) value = 8 | (value & 3); // the standard variant
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += kHex[value];
    }
    return id;
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    static std::string cached;
    static std::filesystem::path cachedFolder;
    const std::filesystem::path& folder = Application::persistentDataPath();
    if (!cached.empty() && cachedFolder == folder) return cached;

    const std::filesystem::path file = folder / DeviceIdFile;
    std::string id = Trim(Files::ReadText(file).value_or(""));
    if (!IsValidDeviceId(id)) {
        if (Files::Exists(file)) Log::Warning("device: the stored device id is unreadable; making a new one");
        id = NewDeviceId();
        if (folder.empty() || !Files::WriteText(file, id)) {
            Log::Error("device: cannot keep the device id in the data folder; it lasts this run only");
        }
    }
    cached = id;
    cachedFolder = folder;
    return cached;
}

std::string SystemInfo::deviceModel() {
    if (const nlohmann::json* value = DeviceSetting("deviceModel"); value && value->is_string()) {
        return value->get<std::string>();
    }
    static const std::string model = [] {
        const std::string vendor = ReadTrimmed("/sys/devices/virtual/dmi/id/sys_vendor");
        const std::string product = ReadTrimmed("/sys/devices/virtual/dmi/id/product_name");
        const std::string joined = Trim(vendor + " " + product);
        return joined.empty() ? std::string("Linux PC") : joined;
    }();
    return model;
}

int SystemInfo::systemMemorySize() {
    static const int fromSystem = [] {
        const int parsed = ParseMemTotalMB(Files::ReadText("/proc/meminfo").value_or(""));
        if (parsed > 0) return parsed;
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        return pages > 0 && pageSize > 0 ? static_cast<int>(pages / (1024 * 1024 / pageSize)) : 0;
    }();
    return IntSetting("systemMemorySize", fromSystem);
}

int SystemInfo::graphicsMemorySize() {
    return IntSetting("graphicsMemorySize", 0);
}

int SystemInfo::processorCount() {
    static const int fromSystem = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    return IntSetting("processorCount", fromSystem);
}

int SystemInfo::processorFrequency() {
    static const int fromSystem = [] {
        // The highest rated frequency when the kernel exposes it (kHz), else the current one.
        const std::string maxKHz = ReadTrimmed("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        if (const long kHz = std::strtol(maxKHz.c_str(), nullptr, 10); kHz > 0)
            return static_cast<int>(kHz / 1000);
        return ParseCpuMHz(Files::ReadText("/proc/cpuinfo").value_or(""));
    }();
    return IntSetting("processorFrequency", fromSystem);
}

std::string SystemInfo::processorType() {
    if (const nlohmann::json* value = DeviceSetting("processorType"); value && value->is_string()) {
        return value->get<std::string>();
    }
    static const std::string fromSystem = ParseCpuModelName(Files::ReadText("/proc/cpuinfo").value_or(""));
    return fromSystem;
}

int SystemInfo::ParseMemTotalMB(std::string_view meminfo) {
    const std::string value = Trim(FieldValue(meminfo, "MemTotal"));
    long long kB = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kB);
    if (error != std::errc() || kB <= 0) return 0;
    return static_cast<int>(kB / 1024);
}

int SystemInfo::ParseCpuMHz(std::string_view cpuinfo) {
    const std::string value = Trim(FieldValue(cpuinfo, "cpu MHz"));
    double mhz = 0; // from_chars: the C locale's decimal point whatever the process locale is
    std::from_chars(value.data(), value.data() + value.size(), mhz);
    return mhz > 0 ? static_cast<int>(std::lround(mhz)) : 0;
}

std::string SystemInfo::ParseCpuModelName(std::string_view cpuinfo) {
    return Trim(FieldValue(cpuinfo, "model name"));
}

} // namespace Engine
