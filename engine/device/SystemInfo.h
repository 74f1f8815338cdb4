#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Facts about the device. Hardware facts are read from the system once; each can be
// replaced by a key of the "device" settings object (same name as the function), so
// tests and play tests can pose as any device.
class SystemInfo {
public:
    // Made once (random, the 36-character upper-case form "XXXXXXXX-XXXX-4XXX-YXXX-
    // XXXXXXXXXXXX") and kept in the persistent data folder's DeviceIdFile. Never logged.
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static int systemMemorySize();   // MB
    static int graphicsMemorySize(); // MB; headless there is no GPU: 0 unless set
    static int processorCount();
    static int processorFrequency(); // MHz
    static std::string processorType(); // the processor's model name, e.g. "Intel(R) Core(TM) ..."

    static constexpr const char* DeviceIdFile = "device-id";

    // Readers of the system's own files, kept apart so they can be tested on samples.
    static int ParseMemTotalMB(std::string_view meminfo);
    static int ParseCpuMHz(std::string_view cpuinfo);
    static std::string ParseCpuModelName(std::string_view cpuinfo);
};

} // namespace Engine
