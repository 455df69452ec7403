/*
 * Adds the app's own commands to the script language in two halves. The parser gets checks that
 * look at a command's words and answer with nothing when they are good, or with an error text. The
 * handlers then carry out a parsed command on the ad service or the clock, answer in the same way,
 * and rely on those checks having passed.
 */
#include "app/AppScriptCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "game/economy/ResourceChange.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/time/Time.h"

namespace app {

namespace {

std::optional<float> TimeScaleOf(const std::string& word) {
    float scale = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), scale);
    // The whole word must be the number, so "2x" is refused because parsing stops at the x.
    // Negating the range test also refuses "nan", for which every comparison is false.
    if (error != std::errc() || end != word.data() + word.size() || !(scale >= 0.0f && scale <= kFastestTimeScale))
        return std::nullopt;
    return scale;
}

// The words of "call GameManager.ModifyResource", read as the operation reads them.
std::optional<std::string> ResourceChangeCheck(const std::string& argument) {
    std::string error;
    // Only success or the error text matters here; the parsed change itself is dropped.
    if (game::ResourceChange::Parse(argument, error)) return std::nullopt;
    return error;
}

}  // namespace

void TeachAppCommands(sim::ScriptParser& parser) {
    parser.AddCommand("ad", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1 && (words[0] == "watched" || words[0] == "skipped")) return std::nullopt;
        return "\"ad\" takes \"watched\" or \"skipped\"";
    });
    parser.AddCommand("screenshot", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1) return std::nullopt;
        return "\"screenshot\" takes one file name";
    });
    parser.AddCommand("timescale", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1 && TimeScaleOf(words[0])) return std::nullopt;
        return "\"timescale\" takes one number from 0 to " + std::to_string(static_cast<int>(kFastestTimeScale));
    });
    parser.AddCallCheck(game::ResourceChange::kOperation, ResourceChangeCheck);
}

sim::ScriptRunner::ExtraHandler AdCommandHandler(engine::AdService* ads) {
    return [ads](const sim::ScriptCommand& command) -> std::optional<std::string> {
        auto* simulated = dynamic_cast<engine::SimulatedAdService*>(ads);
        // A null service, or one that is not simulated, fails the cast and gets the same answer as
        // no ad showing.
        if (!simulated || !simulated->Showing()) return "no ad is on screen to close";
        const bool watched = command.args.at(0) == "watched";
        // Watched means to its end: the close box before then skips, as it does for a player.
        if (watched && simulated->SecondsLeft() > 0.0f)
            return "the ad still runs for " + std::to_string(simulated->SecondsLeft()) + " s";
        simulated->Close(watched);
        return std::nullopt;
    };
}

sim::ScriptRunner::ExtraHandler TimeScaleCommandHandler(engine::Time& time) {
    return [&time](const sim::ScriptCommand& command) -> std::optional<std::string> {
        // The dereference needs a word that the "timescale" check has accepted, since a bad one
        // yields an empty optional.
        time.SetTimeScale(*TimeScaleOf(command.args.at(0)));
        return std::nullopt;
    };
}

}  // namespace app
