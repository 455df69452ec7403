#pragma once
// A parsed JSON content file that remembers the line of every object key and array element, so
// later checks can point at the exact line.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

/// The JSON of one content file and the line each part of it starts on.
class JsonContent {
public:
    /// A JSON pointer into the document ("/obstacles/3/kind").
    using Pointer = nlohmann::json::json_pointer;

    /// Reads and parses a file. A file that cannot be read or parsed appends its error and gives
    /// nothing; a duplicate key appends an error but still gives the document.
    static std::optional<JsonContent> Load(const std::filesystem::path& file, std::vector<ContentError>& errors);
    /// Parses text that came from the named file, as Load does.
    static std::optional<JsonContent> Parse(std::string_view text, const std::string& fileName,
                                            std::vector<ContentError>& errors);

    /// The whole document.
    const nlohmann::json& Root() const { return root_; }
    /// The file name errors carry.
    const std::string& File() const { return file_; }
    /// The line a part starts on (for an object member, the line of its key); a pointer to
    /// nothing gives the line of its nearest existing parent.
    int LineOf(const Pointer& at) const;
    /// An error placed on the line of a part.
    ContentError ErrorAt(const Pointer& at, std::string message) const;

private:
    JsonContent(std::string file, nlohmann::json root, std::unordered_map<std::string, int> lines);

    std::string file_;
    nlohmann::json root_;
    std::unordered_map<std::string, int> lines_;
};

}  // namespace engine
