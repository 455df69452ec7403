#include "platform/core/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
constexpr std::size_t kMebibyte = 1024 * 1024;
// Read in blocks, so a large cap costs memory only as the file really fills it.
constexpr std::size_t kBlock = 64 * 1024;
}  // namespace

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t mostBytes, const char* what,
                                           std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot read the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char block[kBlock];
    // One byte past the cap is enough to know the file is larger.
    while (text.size() <= mostBytes && in) {
        const std::size_t want = std::min(kBlock, mostBytes + 1 - text.size());
        in.read(block, static_cast<std::streamsize>(want));
        text.append(block, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > mostBytes) {
        error = "the file is larger than " + ByteSizeText(mostBytes) + ", the most " + what + " may be";
        return std::nullopt;
    }
    if (in.bad()) {
        error = std::string("cannot read the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

std::string ByteSizeText(std::size_t bytes) {
    if (bytes >= kMebibyte && bytes % kMebibyte == 0) return std::to_string(bytes / kMebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine
