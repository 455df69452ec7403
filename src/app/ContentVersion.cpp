#include "app/ContentVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace app {

namespace {

// FNV-1a: small, stable across machines and builds, enough to tell two content folders apart.
constexpr uint64_t kOffset = 1469598103934665603ULL;
constexpr uint64_t kPrime = 1099511628211ULL;

void MixBytes(uint64_t& digest, const char* bytes, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        digest ^= static_cast<unsigned char>(bytes[i]);
        digest *= kPrime;
    }
}

// A separator, so "ab" + "c" and "a" + "bc" differ.
void EndPart(uint64_t& digest) {
    digest ^= 0xFF;
    digest *= kPrime;
}

void Mix(uint64_t& digest, const std::string& bytes) {
    MixBytes(digest, bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EndPart(digest);
}

// A file's bytes a block at a time: the digest never holds a whole file.
void MixFile(uint64_t& digest, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char block[64 * 1024];
    while (in.read(block, sizeof block) || in.gcount() > 0) MixBytes(digest, block, in.gcount());
    EndPart(digest);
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
        MixFile(digest, file);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace app
