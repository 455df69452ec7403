// The missions' loader on arbitrary text: file:line errors, and only missions the board can use.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/missions/MissionsContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "missions.json";
    std::vector<engine::ContentError> errors;
    const scene::MissionsContent content = scene::MissionsContent::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    // Collects the ids seen so far, so a repeat anywhere in the list is found, not just between
    // neighbours.
    std::set<std::string> ids;
    for (const game::MissionSpec& mission : content.missions) {
        // insert gives false in second when the id is already there; the empty check comes first,
        // so an empty id is never stored.
        fuzz::Require(!mission.id.empty() && ids.insert(mission.id).second, "every mission has an id of its own");
        // Both ends count: a target of 1 or of exactly kLargestTarget passes, and 0 does not. The
        // reward below follows the same pattern.
        fuzz::Require(mission.target >= 1 && mission.target <= scene::MissionsContent::kLargestTarget,
                      "a target is a count the board can reach");
        fuzz::Require(mission.reward >= 1 && mission.reward <= scene::MissionsContent::kLargestReward,
                      "a reward is an amount the ledger takes");
        fuzz::Require(mission.textEntry >= 1, "a mission names its text");
    }
    return 0;
}
