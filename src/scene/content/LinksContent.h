#pragma once
// The fixed list of outside web addresses the game may open (content/links.json). No other
// address is ever opened.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

namespace scene {

/// The game's outside links by name ("privacyPolicy", "discord", ...).
struct LinksContent {
    std::map<std::string, std::string> links;

    /// Every address, for the device's allow-list.
    std::vector<std::string> Addresses() const;
    /// Loads content/links.json; errors name file and line.
    static LinksContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads the text of a file named `file`, as Load does.
    static LinksContent Parse(std::string_view text, const std::string& file,
                              std::vector<engine::ContentError>& errors);
};

}  // namespace scene
