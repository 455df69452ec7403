#pragma once
// The numbers of the accessibility page that are the game's to tune (content/access.json): the
// one-switch scan's intervals the page offers and the one a first launch has.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

namespace scene {

/// One-switch play's intervals, in milliseconds.
struct AccessContent {
    /// The offered intervals, in the order a press on the page walks them.
    std::vector<int> scanChoicesMs{800, 1200, 1600, 2000};
    /// The interval before the player picks one; one of the choices.
    int defaultScanMs = 1200;

    /// Loads content/access.json; errors name file and line.
    static AccessContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads the text of a file named `file`, as Load does.
    static AccessContent Parse(std::string_view text, const std::string& file,
                               std::vector<engine::ContentError>& errors);
};

}  // namespace scene
