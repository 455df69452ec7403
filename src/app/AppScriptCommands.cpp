#include "app/AppScriptCommands.h"

#include <string>

#include "platform/ads/SimulatedAdService.h"

namespace app {

void TeachAppCommands(sim::ScriptParser& parser) {
    parser.AddCommand("ad", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1 && (words[0] == "watched" || words[0] == "skipped")) return std::nullopt;
        return "\"ad\" takes \"watched\" or \"skipped\"";
    });
    parser.AddCommand("screenshot", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() == 1) return std::nullopt;
        return "\"screenshot\" takes one file name";
    });
}

sim::ScriptRunner::ExtraHandler AdCommandHandler(engine::AdService* ads) {
    return [ads](const sim::ScriptCommand& command) -> std::optional<std::string> {
        auto* simulated = dynamic_cast<engine::SimulatedAdService*>(ads);
        if (!simulated || !simulated->Showing()) return "no ad is on screen to close";
        const bool watched = command.args.at(0) == "watched";
        // Watched means to its end: the close box before then skips, as it does for a player.
        if (watched && simulated->SecondsLeft() > 0.0f)
            return "the ad still runs for " + std::to_string(simulated->SecondsLeft()) + " s";
        simulated->Close(watched);
        return std::nullopt;
    };
}

}  // namespace app
