/*
 * Checks the analytics log and the crash reporter through the files they write into a temporary
 * folder of their own. The crash case forks, since the fatal signal has to end a process other
 * than the test runner; the parent waits for the child and then reads the report from the folder
 * both know.
 */
#include "channel/AnalyticsService.h"
#include "channel/CrashReporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The random suffix keeps runs that overlap in time out of each other's files.
std::filesystem::path FreshFolder(const char* name) {
    auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // The parser throws on a line that is not complete JSON, so an event spread over two lines
    // fails the test here.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsService, AppendsOneJsonLinePerEventWithTheCurrentUser) {
    const auto folder = FreshFolder("analytics-");
    Channel::AnalyticsService service(folder);
    service.SetUser("device-1");
    service.Track("#ads_show", R"({"ads_type":"Incentives"})");
    // Init logs a line of its own, hence three lines from two Track calls.
    service.Init("client", "oskiv", "1.0.0", true);
    service.Track("#share_Number", "not json");

    const auto lines = Lines(service.File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "#ads_show");
    EXPECT_EQ(lines[0]["properties"]["ads_type"], "Incentives");
    EXPECT_EQ(lines[0]["user"], "device-1");
    EXPECT_EQ(lines[1]["channel"], "oskiv");
    // Properties that do not parse become an empty object; the event itself is still logged.
    EXPECT_TRUE(lines[2]["properties"].is_object());
    EXPECT_TRUE(lines[2]["properties"].empty());
    std::filesystem::remove_all(folder);
}

TEST(CrashReporter, AFatalSignalLeavesAReportNamingTheApplication) {
    const auto folder = FreshFolder("crash-");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Channel::CrashReporter::Attach("7e1a90f4b2", folder, false);
        std::raise(SIGSEGV);
        // Reached if the raise comes back. Status 0 is the one exit the parent's check refuses,
        // and _exit keeps the child from running the test program's own exit handlers.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The signal went on to the handler before ours (the default action, or a sanitizer's report).
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
    std::ifstream in(folder / "crash-report.txt");
    const std::string report((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(report.find("application: 7e1a90f4b2"), std::string::npos);
    EXPECT_NE(report.find("signal: " + std::to_string(SIGSEGV)), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
