/*
 * Turns the links file into a map from name to address and hands the addresses out as a list. Load
 * reads the file and passes its text to Parse, which judges each link by itself: a refused one is
 * reported and left out while the others stay. A file that cannot be read or parsed gives an empty
 * map.
 */
#include "scene/content/LinksContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"

namespace scene {

// The addresses come in the order of their names, as the map sorts them, and two names with one
// address list it twice.
std::vector<std::string> LinksContent::Addresses() const {
    std::vector<std::string> out;
    for (const auto& [name, url] : links) out.push_back(url);
    return out;
}

LinksContent LinksContent::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    const std::filesystem::path file = contentDir / "links.json";
    const std::optional<std::string> text = engine::ReadContentFile(file, errors);
    if (!text) return {};
    return Parse(*text, file.string(), errors);
}

LinksContent LinksContent::Parse(std::string_view text, const std::string& file,
                                 std::vector<engine::ContentError>& errors) {
    LinksContent result;
    auto content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return result;
    engine::ContentReader reader(*content, errors);
    const engine::JsonContent::Pointer root("");
    reader.RejectUnknownKeys(root, {"formatVersion", "links"});
    reader.CheckFormatVersion(1);
    const engine::JsonContent::Pointer linksAt("/links");
    const nlohmann::json* links = reader.RequireObject(linksAt);
    if (!links) return result;
    for (const auto& [name, value] : links->items()) {
        const auto url = reader.GetString(linksAt, name);
        if (!url) continue;
        // Only plain web addresses: nothing that a browser or a shell could treat as a command.
        if (url->rfind("https://", 0) != 0 || url->find_first_of(" \t\"'`<>\\") != std::string::npos) {
            reader.Error(linksAt / name, "\"" + name + "\" must be an https:// address without spaces or quotes");
            continue;
        }
        result.links[name] = *url;
    }
    return result;
}

}  // namespace scene
