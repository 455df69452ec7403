#include "sim/StateDump.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

#include "platform/core/PrivateFile.h"
#include "platform/core/Quoted.h"

namespace sim {

StateDump::StateDump(const engine::Time& time) : time_(time) {
    AddSection("prefs", [] { return nlohmann::json::object(); });
    AddSection("panels", [] { return nlohmann::json::array(); });
}

void StateDump::AddSection(const std::string& name, Section section) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == name; });
    if (it != sections_.end())
        it->second = std::move(section);
    else
        sections_.emplace_back(name, std::move(section));
}

nlohmann::json StateDump::Build() const {
    nlohmann::json dump = {{"frame", time_.FrameCount()}, {"time", time_.Now()}, {"unscaledTime", time_.UnscaledNow()}};
    for (const auto& [name, section] : sections_) {
        // One broken section must not cost the whole dump of a run that may have taken minutes.
        try {
            dump[name] = section();
        } catch (const std::exception& e) {
            dump[name] = {{"error", e.what()}};
        }
    }
    return dump;
}

std::optional<std::string> StateDump::WriteFile(const std::filesystem::path& file) const {
    return WriteJson(file, Build());
}

std::optional<std::string> StateDump::WriteJson(const std::filesystem::path& file, const nlohmann::json& json) {
    const std::string name = engine::Quoted(file.string());
    std::error_code ec;
    // Only an existing folder is written into; a mistyped path must not leave new folders behind.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        return "cannot write " + name + ": the folder " + file.parent_path().string() + " does not exist";
    std::ofstream out = engine::OpenPrivateOutput(file, std::ios::binary);
    if (!out) return "cannot write " + name + ": " + std::strerror(errno);
    // Replace rather than throw on invalid UTF-8 in some text the game put into the state.
    out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) return "cannot write " + name + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace sim
