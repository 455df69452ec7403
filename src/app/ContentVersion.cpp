#include "app/ContentVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace app {

namespace {

// FNV-1a: small, stable across machines and builds, enough to tell two content folders apart.
constexpr uint64_t kOffset = 1469598103934665603ULL;
constexpr uint64_t kPrime = 1099511628211ULL;

void Mix(uint64_t& digest, const std::string& bytes) {
    for (unsigned char c : bytes) {
        digest ^= c;
        digest *= kPrime;
    }
    // A separator, so "ab" + "c" and "a" + "bc" differ.
    digest ^= 0xFF;
    digest *= kPrime;
}

}  // namespace

std::string ContentVersion(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    uint64_t digest = kOffset;
    for (const fs::path& file : files) {
        Mix(digest, fs::relative(file, contentDir, ec).generic_string());
        std::ifstream in(file, std::ios::binary);
        Mix(digest, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace app
