// include_graph [SRC_DIR]: prints the include graph between the folders of src/, fails (exit 1) on
// an arrow against the layers or on any cycle between folders (the game's subsystems included), and
// counts the files that include the whole game hub.

#include <iostream>

#include "IncludeGraph.h"

namespace {

constexpr const char* kHub = "game/run/GameManager.h";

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
    std::cout << "files including the whole hub (" << kHub << "): " << graph.FilesIncluding(kHub) << "\n";
    std::cout << (failures ? "include_graph: " + std::to_string(failures) + " problem(s)\n"
                           : std::string("include_graph: the layers hold\n"));
    return failures ? 1 : 0;
}
