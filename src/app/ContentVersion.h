#pragma once
// The version of a content folder: a digest of every file's path and bytes, so a replay recorded
// on other chunks, animals or layouts is refused instead of drifting off course.

#include <string>

namespace app {

/// A 16-digit hexadecimal digest of the folder's files (names and contents, in name order).
std::string ContentVersion(const std::string& contentDir);

}  // namespace app
