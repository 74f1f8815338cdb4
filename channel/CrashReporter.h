#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Channel {

// The crash-report agent. Once attached, a process that dies on a fatal signal leaves
// crash-report.txt in the data folder (application id, signal number) before it ends.
class CrashReporter {
public:
    // Installs the handlers once per process; later calls only update the report folder.
    static void Attach(std::string_view applicationId, const std::filesystem::path& dataFolder,
                       bool debugLog);
    static bool IsAttached();
    static std::string ApplicationId();
    static std::filesystem::path ReportFile();
};

} // namespace Channel
