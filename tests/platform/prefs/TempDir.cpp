/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place; removal ignores
 * errors, so the destructor never throws.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <stdexcept>

namespace prefs_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cd-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace prefs_test
