#pragma once
// The include graph between the folders of src/: who includes whom, which arrows go against the
// layers, and which folders include each other round in a cycle.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {

/// Folder-to-folder include counts of one source tree, with the checks the layers ask for.
class IncludeGraph {
public:
    /// Reads every .h and .cpp below `srcDir` and counts its quoted project includes by folder.
    explicit IncludeGraph(const std::filesystem::path& srcDir);

    /// "from -> to: n" lines, one per folder pair, in name order.
    std::vector<std::string> Edges() const;
    /// Arrows against app -> scene -> game -> platform (and sim -> platform), and system headers
    /// that the game's own code must reach only through the platform.
    std::vector<std::string> LayerViolations() const;
    /// Every group of folders that include each other round in a cycle (strongly connected), in
    /// name order.
    std::vector<std::vector<std::string>> Cycles() const;
    /// How many files include the given header (a path below src/).
    int FilesIncluding(const std::string& header) const;

private:
    void ReadFile(const std::filesystem::path& file, const std::string& unit);

    std::filesystem::path srcDir_;
    std::map<std::string, std::map<std::string, int>> edges_;
    std::map<std::string, std::set<std::string>> includers_;
    std::vector<std::string> systemViolations_;
};

/// The folder a path below src/ belongs to: "platform/physics", "scene/ui", or a root like "scene".
std::string UnitOf(const std::string& pathBelowSrc);
/// The layer of a folder: its first path element ("platform", "game", "scene", "sim", "app").
std::string LayerOf(const std::string& unit);

}  // namespace tools
