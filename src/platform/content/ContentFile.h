#pragma once
// The bounded read every content text file goes through (JSON tables, layouts, chunks).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

/// The most a content file may hold: the largest real one (the animal table) is under 64 KB, so
/// this leaves room for many times the content without letting a stray file or a device in.
inline constexpr std::size_t kMostContentFileBytes = 4 * 1024 * 1024;

/// The text of a content file; nothing, with a whole-file error appended, when it cannot be read or
/// is larger than kMostContentFileBytes.
std::optional<std::string> ReadContentFile(const std::filesystem::path& file, std::vector<ContentError>& errors);

}  // namespace engine
