#pragma once
// One mission a player can be given: what it counts, how far, what it pays and the text that says
// so. The missions file lists them; the board draws three at a time.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/collection/IndexGroup.h"

namespace game {

/// What a mission counts.
enum class MissionKind : int32_t {
    /// Coins gained in one run.
    CoinsInRun = 0,
    /// Metres run in one run.
    DistanceInRun = 1,
    /// Metres run in one run before the first heart is lost.
    DistanceWithoutHit = 2,
    /// Runs finished with an animal of one book group.
    RunsWithGroup = 3,
    /// Pig floors smashed through, over any number of runs.
    PigFloorsSmashed = 4,
    /// Hazards jumped over without a hit, over any number of runs.
    HazardsJumped = 5,
    /// Continues used after a lost run.
    ContinuesUsed = 6,
    /// Runs finished.
    RunsFinished = 7,
};

inline constexpr int kMissionKindCount = 8;

/// The kinds' names as the missions file and the dump write them, by value.
inline constexpr std::array<std::string_view, kMissionKindCount> kMissionKindNames{
    "coinsInRun",       "distanceInRun", "distanceWithoutHit", "runsWithGroup",
    "pigFloorsSmashed", "hazardsJumped", "continuesUsed",      "runsFinished"};

/// The name of a kind.
inline std::string_view MissionKindName(MissionKind kind) { return kMissionKindNames[static_cast<size_t>(kind)]; }

/// The kind of a name, or nothing.
inline std::optional<MissionKind> MissionKindOf(std::string_view name) {
    for (size_t i = 0; i < kMissionKindNames.size(); ++i)
        if (kMissionKindNames[i] == name) return static_cast<MissionKind>(i);
    return std::nullopt;
}

/// True for the kinds whose progress is the best single run rather than a running count.
inline bool CountsBestRun(MissionKind kind) {
    return kind == MissionKind::CoinsInRun || kind == MissionKind::DistanceInRun ||
           kind == MissionKind::DistanceWithoutHit;
}

/// One mission of the missions file.
struct MissionSpec {
    /// Its stored name ("coins-150"), unique in the file.
    std::string id;
    MissionKind kind = MissionKind::RunsFinished;
    /// The count that completes it.
    int target = 1;
    /// For RunsWithGroup: the group the runner must belong to.
    IndexGroup group = IndexGroup::Unreal;
    /// What it pays: an amount of coins, or of diamonds when paysDiamonds.
    int reward = 0;
    bool paysDiamonds = false;
    /// The "String Table" entry that describes it; its "{0}" shows the target.
    int64_t textEntry = 0;
};

}  // namespace game
