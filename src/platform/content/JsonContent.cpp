/*
 * Turns JSON text into a document paired with a table of the line each part starts on. Load reads
 * the file and hands its text to Parse, which runs a JsonLineBuilder and then takes over its
 * document and table. ErrorAt uses that table to place later errors.
 */
#include "platform/content/JsonContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/JsonLineBuilder.h"

namespace engine {

std::optional<JsonContent> JsonContent::Load(const std::filesystem::path& file, std::vector<ContentError>& errors) {
    const std::optional<std::string> text = ReadContentFile(file, errors);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), errors);
}

std::optional<JsonContent> JsonContent::Parse(std::string_view text, const std::string& fileName,
                                              std::vector<ContentError>& errors) {
    JsonLineBuilder builder(text, fileName);
    const bool parsed = builder.Run();
    // Copied before the result is tested, so the errors reach the caller with or without a
    // document.
    errors.insert(errors.end(), builder.Errors().begin(), builder.Errors().end());
    // A duplicate key still leaves a usable document, so its other problems can be found too.
    if (!parsed) return std::nullopt;
    return JsonContent(fileName, std::move(builder.Root()), std::move(builder.Lines()));
}

JsonContent::JsonContent(std::string file, nlohmann::json root, std::unordered_map<std::string, int> lines)
    : file_(std::move(file)), root_(std::move(root)), lines_(std::move(lines)) {}

int JsonContent::LineOf(const Pointer& at) const {
    // A missing "/a/b" tries "/a" and then the root. The root pointer is its own parent, so only
    // the test for an empty pointer ends the loop when nothing is found.
    for (Pointer p = at;; p = p.parent_pointer()) {
        auto it = lines_.find(p.to_string());
        if (it != lines_.end()) return it->second;
        if (p.empty()) return 0;
    }
}

ContentError JsonContent::ErrorAt(const Pointer& at, std::string message) const {
    return {file_, LineOf(at), std::move(message)};
}

}  // namespace engine
