#pragma once
// The accessibility page's numbers (content/access.json): the larger text's size, how much of its
// speed the scenery keeps with reduced motion, and the one-switch scan's intervals the page offers
// and the one a first launch has.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

namespace scene {

/// What the accessibility settings take from content.
struct AccessContent {
    /// The scale every text is drawn at with larger text on.
    float largerText = 1.25f;
    /// The share of its usual speed across the screen each scenery layer keeps with reduced motion.
    float calmParallax = 0.5f;
    /// One-switch play's intervals in milliseconds, in the order a press on the page walks them.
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
