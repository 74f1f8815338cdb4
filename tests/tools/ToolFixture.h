#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include "BuildPaths.h"

// A fresh copy of the default tables in a temporary folder, to break one rule at a time.
class ToolFixture : public testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() / ("hotel-tools-" + std::to_string(seed()));
        tables_ = root_ / "tables";
        std::filesystem::create_directories(tables_);
        std::filesystem::copy(std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "tables", tables_,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A copy of the shipped scenes beside the tables, for the checker's scene rules.
    std::filesystem::path CopyScenes() const {
        const std::filesystem::path scenes = root_ / "scenes";
        std::filesystem::copy(std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "scenes", scenes,
                              std::filesystem::copy_options::recursive);
        return scenes;
    }

    std::string Read(const std::string& table) const {
        std::ifstream file(tables_ / (table + ".csv"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(tables_ / (table + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }
    // Replaces the first line that starts with the prefix (an empty replacement drops the line).
    void ReplaceLine(const std::string& table, const std::string& prefix, const std::string& line) const {
        std::istringstream lines(Read(table));
        std::string text, current;
        bool replaced = false;
        while (std::getline(lines, current)) {
            if (!replaced && current.rfind(prefix, 0) == 0) {
                replaced = true;
                if (!line.empty()) text += line + "\n";
                continue;
            }
            text += current + "\n";
        }
        ASSERT_TRUE(replaced) << table << " has no line " << prefix;
        Write(table, text);
    }

    std::filesystem::path root_;
    std::filesystem::path tables_;
};
