/*
 * Builds a folder-level include graph by scanning source text line by line, then answers queries
 * from it. The constructor does all the reading: ReadFile takes each header from IncludedHeader,
 * maps it to a folder with UnitOf and fills the edge counts, the includer sets and the list of
 * forbidden system headers. The query methods are const and work on those results, so they never
 * touch the disk again. Ordered maps and sorted files keep the output the same from run to run.
 */
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Which layers each layer may include besides itself; the arrows point one way only.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"app", {"scene", "sim", "game", "platform"}},
    {"scene", {"game", "platform"}},
    {"sim", {"platform"}},
    {"game", {"platform"}},
    {"platform", {}},
};

// System headers of the libraries the platform wraps: the game's code never reaches them.
const std::vector<std::string> kPlatformOnlyHeaders = {"SDL", "box2d/", "sqlite3.h"};

bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// The header a line includes ("" when it includes none), and its opening quote or bracket.
std::string IncludedHeader(const std::string& line, char& open) {
    // Blanks are allowed before the #, after it and before the opening quote or bracket. A line
    // whose first visible character is not # is rejected, so an include behind // is not counted.
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    // Demanding a quote or bracket next also turns away longer words such as include_next and
    // includes that name a macro.
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return {};
    open = line[at];
    // A quote closes with the same character, a bracket with its counterpart. Without a closing
    // one the line counts as no include.
    const size_t close = line.find(open == '"' ? '"' : '>', at + 1);
    return close == std::string::npos ? std::string() : line.substr(at + 1, close - at - 1);
}

}  // namespace

// Keeps at most two path elements: "platform/ui/UIButton.h" gives "platform/ui", and deeper
// folders fold into the same unit. A path without a slash comes back whole, so a file directly in
// the source root is a unit of its own.
std::string UnitOf(const std::string& pathBelowSrc) {
    const auto first = pathBelowSrc.find('/');
    if (first == std::string::npos) return pathBelowSrc;
    const auto second = pathBelowSrc.find('/', first + 1);
    // A file directly in a layer's folder belongs to the layer's root.
    if (second == std::string::npos) return pathBelowSrc.substr(0, first);
    return pathBelowSrc.substr(0, second);
}

std::string LayerOf(const std::string& unit) { return unit.substr(0, unit.find('/')); }

IncludeGraph::IncludeGraph(const fs::path& srcDir) : srcDir_(srcDir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    // Directory iteration has no fixed order, and systemViolations_ keeps the order in which files
    // are read.
    std::sort(files.begin(), files.end());
    // generic_string gives forward slashes on every platform, which UnitOf splits on.
    for (const auto& file : files) ReadFile(file, UnitOf(fs::relative(file, srcDir).generic_string()));
}

void IncludeGraph::ReadFile(const fs::path& file, const std::string& unit) {
    std::ifstream in(file);
    const std::string rel = fs::relative(file, srcDir_).generic_string();
    std::string line;
    while (std::getline(in, line)) {
        char open = 0;
        const std::string header = IncludedHeader(line, open);
        if (header.empty()) continue;
        if (open == '"') {
            // Only project headers (a layer folder first) count; a sibling include stays in its unit.
            if (!kAllowed.contains(LayerOf(UnitOf(header)))) continue;
            // Recorded before the folder comparison, so includes from the header's own folder
            // count for FilesIncluding too. The set holds a file once even if it repeats the
            // include, while edges_ counts every such line.
            includers_[header].insert(rel);
            const std::string to = UnitOf(header);
            // An edge never leads from a folder to itself; Cycles relies on this when it drops
            // groups of one.
            if (to != unit) ++edges_[unit][to];
        } else if (LayerOf(unit) == "game") {
            for (const auto& prefix : kPlatformOnlyHeaders)
                if (header.rfind(prefix, 0) == 0) systemViolations_.push_back(rel + " includes <" + header + ">");
        }
    }
}

std::vector<std::string> IncludeGraph::Edges() const {
    std::vector<std::string> out;
    for (const auto& [from, tos] : edges_)
        for (const auto& [to, count] : tos) out.push_back(from + " -> " + to + ": " + std::to_string(count));
    return out;
}

std::vector<std::string> IncludeGraph::LayerViolations() const {
    // System header violations come first, then the arrows in name order.
    std::vector<std::string> out = systemViolations_;
    for (const auto& [from, tos] : edges_) {
        const std::string fromLayer = LayerOf(from);
        // A file in the source root has its own name as its layer, which the table lacks, so its
        // arrows into the layers are all reported.
        const auto allowed = kAllowed.find(fromLayer);
        for (const auto& [to, count] : tos) {
            const std::string toLayer = LayerOf(to);
            if (toLayer == fromLayer) continue;
            if (allowed == kAllowed.end() || !allowed->second.contains(toLayer))
                out.push_back(from + " -> " + to + " (" + std::to_string(count) + " includes) goes against the layers");
        }
    }
    return out;
}

std::vector<std::vector<std::string>> IncludeGraph::Cycles() const {
    // Tarjan's strongly connected components over the folder graph.
    std::set<std::string> nodes;
    // Both ends are collected, since a folder that is only included has no entry of its own in
    // edges_.
    for (const auto& [from, tos] : edges_) {
        nodes.insert(from);
        for (const auto& kv : tos) nodes.insert(kv.first);
    }
    // index is the order of first visit, and a missing entry means not visited yet. low is the
    // smallest index found reachable through the folders still on the stack.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> out;
    int next = 0;
    // v must refer to a key of nodes or edges_, not to an element of stack, because it is still
    // compared after the stack has been popped.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = edges_.find(v); it != edges_.end()) {
            for (const auto& [w, count] : it->second) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.contains(w)) {
                    // A visited folder no longer on the stack belongs to a finished group and must
                    // not lower v.
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        // Only the first visited folder of a group keeps low equal to index; the others stay on
        // the stack for it to collect. For a -> b -> c -> a the indexes are 0, 1, 2 and every low
        // becomes 0, so a pops c, b and a as one group.
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            out.push_back(group);
        }
    };
    for (const auto& n : nodes)
        if (!index.contains(n)) visit(n);
    // Groups are completed in the order of the search, so they are sorted here by their first
    // names.
    std::sort(out.begin(), out.end());
    return out;
}

// The header must be spelled as in the include lines, from the layer folder on; one that nobody
// includes gives 0.
int IncludeGraph::FilesIncluding(const std::string& header) const {
    const auto it = includers_.find(header);
    return it == includers_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace tools
