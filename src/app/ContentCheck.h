#pragma once
// critterdash --check-content: loads every content file and reports each error as file:line.

#include <filesystem>
#include <ostream>
#include <string>

#include "app/CheckedContent.h"

namespace app {

/// Runs every content check; true when all content is valid. A folder that holds no content at all is
/// said in one line.
bool CheckContent(const std::string& contentDir, std::ostream& out);
/// Runs every content check before the game starts; on any error prints each as the check does, then
/// why the game does not start, and returns false. Prints nothing when all content is valid. A folder
/// that passed is noted in `checkedFile` (CheckedContent), and the same folder, build and font
/// found there again are not checked again; an empty path checks every time.
bool ContentUsable(const std::string& contentDir, std::ostream& err,
                   const std::filesystem::path& checkedFile = CheckedContent::DefaultFile());

}  // namespace app
