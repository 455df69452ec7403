#pragma once
// critterdash --check-content: loads every content file and reports each error as file:line.

#include <ostream>
#include <string>

namespace app {

/// Runs every content check; true when all content is valid. A folder that holds no content at all is
/// said in one line.
bool CheckContent(const std::string& contentDir, std::ostream& out);
/// Runs every content check before the game starts; on any error prints each as the check does, then
/// why the game does not start, and returns false. Prints nothing when all content is valid.
bool ContentUsable(const std::string& contentDir, std::ostream& err);

}  // namespace app
