/*
 * Reads the missions file into a list of checked specs. Load fetches the text and passes it to
 * Parse, which sends each array entry through ReadMission and its reward and group helpers. An
 * entry with a mistake is reported and left out while the rest are still read. Parse itself keeps
 * the rules that span entries: unique ids and enough different kinds.
 */
#include "scene/missions/MissionsContent.h"

#include <algorithm>
#include <set>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "platform/core/Quoted.h"

namespace scene {

namespace {

using Pointer = engine::JsonContent::Pointer;

// The position in kIndexGroupNames becomes the enum value, so the names must stand in the enum's
// order: a match at index 2 gives the group with value 2.
std::optional<game::IndexGroup> GroupOf(const std::string& name) {
    const auto& names = game::kIndexGroupNames;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<game::IndexGroup>(it - names.begin());
}

// The reward: exactly one of "coins" and "diamonds", with its amount.
bool ReadReward(engine::ContentReader& reader, const Pointer& at, game::MissionSpec& mission) {
    const nlohmann::json* reward = reader.RequireObject(at);
    if (!reward) return false;
    reader.RejectUnknownKeys(at, {"coins", "diamonds"});
    // The size test refuses {"coins": 5, "diamonds": 1}, which has two entries; the contains tests
    // refuse a single entry under another name. After this, the presence of "diamonds" alone
    // settles the currency.
    if (reward->size() != 1 || (!reward->contains("coins") && !reward->contains("diamonds"))) {
        reader.Error(at, "a reward is either {\"coins\": N} or {\"diamonds\": N}");
        return false;
    }
    mission.paysDiamonds = reward->contains("diamonds");
    const auto amount = reader.GetInt(at, mission.paysDiamonds ? "diamonds" : "coins", 1,
                                      MissionsContent::kLargestReward);
    if (!amount) return false;
    mission.reward = static_cast<int>(*amount);
    return true;
}

// The group a runs-with-group mission names; any other kind names none.
bool ReadGroup(engine::ContentReader& reader, const Pointer& at, game::MissionSpec& mission) {
    const bool named = reader.Find(at / "group") != nullptr;
    if (mission.kind != game::MissionKind::RunsWithGroup) {
        if (named) reader.Error(at / "group", "only a \"runsWithGroup\" mission names a group");
        // A stray group makes the whole mission invalid, not just the extra key.
        return !named;
    }
    const auto name = reader.GetString(at, "group");
    if (!name) return false;
    const auto group = GroupOf(*name);
    if (!group) {
        reader.Error(at / "group", "unknown group " + engine::Quoted(*name) + " (\"Unreal\" ... \"TheOddLot\")");
        return false;
    }
    mission.group = *group;
    return true;
}

// Reads one entry, or gives nothing if a part is wrong. Apart from the first line's early return,
// the parts are all read before the verdict, so one entry can report several mistakes.
std::optional<game::MissionSpec> ReadMission(engine::ContentReader& reader, const Pointer& at) {
    if (!reader.RequireObject(at) || !reader.RequireFields(at, {"id", "kind", "target", "reward", "text"})) return {};
    reader.RejectUnknownKeys(at, {"id", "kind", "target", "reward", "text", "group"});
    game::MissionSpec mission;
    const auto id = reader.GetString(at, "id");
    if (id && id->empty()) reader.Error(at / "id", "a mission's id must not be empty");
    const auto kindName = reader.GetString(at, "kind");
    const auto kind = kindName ? game::MissionKindOf(*kindName) : std::nullopt;
    if (kindName && !kind)
        reader.Error(at / "kind", "unknown kind " + engine::Quoted(*kindName) + " (\"coinsInRun\" ... \"runsFinished\")");
    const auto target = reader.GetInt(at, "target", 1, MissionsContent::kLargestTarget);
    const auto text = reader.GetInt(at, "text", 1, 1'000'000'000);
    if (kind) mission.kind = *kind;
    const bool rewardOk = ReadReward(reader, at / "reward", mission);
    // ReadGroup looks at mission.kind, so the kind must be stored first. With an unknown kind the
    // call is skipped, as the group would be judged against a kind the file never named.
    const bool groupOk = kind && ReadGroup(reader, at, mission);
    if (!id || id->empty() || !kind || !target || !text || !rewardOk || !groupOk) return {};
    mission.id = *id;
    mission.target = static_cast<int>(*target);
    mission.textEntry = *text;
    return mission;
}

}  // namespace

MissionsContent MissionsContent::Load(const std::filesystem::path& contentDir,
                                      std::vector<engine::ContentError>& errors) {
    const std::filesystem::path file = contentDir / kFileName;
    const std::optional<std::string> text = engine::ReadContentFile(file, errors);
    if (!text) return {};
    // The full path goes along as the name, so errors from the text point to the file on disk.
    return Parse(*text, file.string(), errors);
}

MissionsContent MissionsContent::Parse(std::string_view text, const std::string& file,
                                       std::vector<engine::ContentError>& errors) {
    MissionsContent result;
    auto content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return result;
    engine::ContentReader reader(*content, errors);
    reader.RejectUnknownKeys(Pointer(""), {"formatVersion", "note", "missions"});
    reader.CheckFormatVersion(1);
    const Pointer list("/missions");
    const nlohmann::json* missions = reader.RequireArray(list);
    if (!missions) return result;
    std::set<std::string> ids;
    std::set<game::MissionKind> kinds;
    for (size_t i = 0; i < missions->size(); ++i) {
        const Pointer at = list / i;
        std::optional<game::MissionSpec> mission = ReadMission(reader, at);
        if (!mission) continue;
        // The save keeps a mission by its id, so two of one id would be one mission.
        if (!ids.insert(mission->id).second) {
            reader.Error(at / "id", "the id " + engine::Quoted(mission->id) + " is used twice");
            continue;
        }
        // Reached only by accepted missions, so one dropped for a mistake or a repeated id adds no
        // kind. Four valid missions of two kinds still fall short of the three needed.
        kinds.insert(mission->kind);
        result.missions.push_back(std::move(*mission));
    }
    // Three are active at once, never two of one kind.
    if (static_cast<int>(kinds.size()) < kActiveCount)
        reader.Error(list, "the missions must be of at least " + std::to_string(kActiveCount) +
                               " kinds, as that many are active at once and never two of one kind");
    // The valid missions are returned even when there are too few kinds; the caller learns of that
    // through errors alone.
    return result;
}

}  // namespace scene
