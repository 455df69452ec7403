/*
 * Formats a problem as text, leaving out a line number below 1.
 */
#include "platform/content/ContentError.h"

namespace engine {

std::string ContentError::ToString() const {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace engine
