#pragma once
// A fresh folder under the system temp directory, removed with its contents at the end of a test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

/// A scratch folder for fixture files.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("cd-loc-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Writes a file into the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }
    /// The folder.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
