#pragma once
// critterdash --check-content: loads every content file and reports each error as file:line.

#include <ostream>
#include <string>

namespace app {

/// Runs every content check; true when all content is valid.
bool CheckContent(const std::string& contentDir, std::ostream& out);

}  // namespace app
