#pragma once
// The missions a player may be given (content/missions.json): each with its kind, target, reward
// and text entry.

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/missions/MissionSpec.h"
#include "platform/content/ContentError.h"

namespace scene {

/// The missions file, read and checked.
struct MissionsContent {
    static constexpr const char* kFileName = "missions.json";
    /// How many missions are active at once; the file must offer that many kinds.
    static constexpr int kActiveCount = 3;
    /// The largest target and reward a mission may have.
    static constexpr int kLargestTarget = 1'000'000;
    static constexpr int kLargestReward = 99'999;

    /// Every valid mission, in file order.
    std::vector<game::MissionSpec> missions;

    /// Loads content/missions.json; errors name file and line.
    static MissionsContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads the text of a file named `file`, as Load does.
    static MissionsContent Parse(std::string_view text, const std::string& file,
                                 std::vector<engine::ContentError>& errors);
};

}  // namespace scene
