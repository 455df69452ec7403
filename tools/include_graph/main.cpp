// include_graph [SRC_DIR]: prints the include graph between the folders of src/, fails (exit 1) on
// an arrow against the layers or on any cycle between folders (the game's subsystems included), and
// counts the files that include the whole game hub, failing when more than the hub's own files and
// its wiring do.

#include <iostream>

#include "IncludeGraph.h"

namespace {

constexpr const char* kHub = "game/run/GameManager.h";
// The hub's own files (GameManager*.cpp) and the scene's wiring, which sets the hub's references to
// the managers; everyone else reaches a face in game/hub/ or holds the hub through game/run/HubAccess.h.
constexpr int kMostHubIncluders = 7;

std::string Joined(const std::vector<std::string>& group) {
    std::string out;
    for (const auto& unit : group) out += (out.empty() ? "" : " <-> ") + unit;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path src = argc > 1 ? argv[1] : CD_SOURCE_DIR "/src";
    if (!std::filesystem::is_directory(src)) {
        std::cerr << "include_graph: " << src << " is not a folder\n";
        return 2;
    }
    const tools::IncludeGraph graph(src);
    std::cout << "== includes between folders (files including)\n";
    for (const auto& edge : graph.Edges()) std::cout << "  " << edge << "\n";

    int failures = 0;
    for (const auto& v : graph.LayerViolations()) {
        std::cout << "LAYER: " << v << "\n";
        ++failures;
    }
    for (const auto& group : graph.Cycles()) {
        std::cout << "CYCLE: " << Joined(group) << "\n";
        ++failures;
    }
    const int hubIncluders = graph.FilesIncluding(kHub);
    std::cout << "files including the whole hub (" << kHub << "): " << hubIncluders << "\n";
    if (hubIncluders > kMostHubIncluders) {
        std::cout << "HUB: more than " << kMostHubIncluders << " files include " << kHub << "\n";
        ++failures;
    }
    std::cout << (failures ? "include_graph: " + std::to_string(failures) + " problem(s)\n"
                           : std::string("include_graph: the layers hold\n"));
    return failures ? 1 : 0;
}
