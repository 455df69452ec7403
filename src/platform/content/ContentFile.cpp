/*
 * Reads a whole content text file under the size limit and turns a failed read into an error for
 * the entire file.
 */
#include "platform/content/ContentFile.h"

#include "platform/core/BoundedFile.h"

namespace engine {

std::optional<std::string> ReadContentFile(const std::filesystem::path& file, std::vector<ContentError>& errors) {
    std::string error;
    std::optional<std::string> text = ReadBoundedFile(file, kMostContentFileBytes, "a content file", error);
    if (!text) errors.push_back({file.string(), 0, error});
    return text;
}

}  // namespace engine
