#pragma once

#include <filesystem>
#include <string>

namespace ModelTests {

// A fresh temporary data folder with the preference store opened in it; removed afterwards.
class ModelTestFolder {
public:
    ModelTestFolder();
    ~ModelTestFolder();
    ModelTestFolder(const ModelTestFolder&) = delete;
    ModelTestFolder& operator=(const ModelTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Reopen() const;

private:
    std::filesystem::path path_;
};

} // namespace ModelTests
