#pragma once
// The state dump of a simulator run: frame and clock, saved preferences, open panels, and the
// sections the game registers ("game", "runner", "level", "texts", "log", ...).

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/Time.h"

namespace sim {

/// Builds the dump JSON from the scene clock and named sections, and writes it to files.
class StateDump {
public:
    /// Produces the JSON of one section when the dump is built.
    using Section = std::function<nlohmann::json()>;

    /// A dump reading frame, time and unscaled time from the scene clock; "prefs" starts as an
    /// empty object and "panels" as an empty list until sections replace them.
    explicit StateDump(const engine::Time& time);

    /// Adds a section under a top-level key, or replaces the section of that name.
    void AddSection(const std::string& name, Section section);
    /// The whole dump now. A section that throws shows as {"error": what it said}.
    nlohmann::json Build() const;
    /// Builds the dump and writes it to a file; nothing on success, else what went wrong.
    std::optional<std::string> WriteFile(const std::filesystem::path& file) const;

    /// Writes JSON pretty-printed with two spaces, creating missing parent folders; nothing on
    /// success, else what went wrong.
    static std::optional<std::string> WriteJson(const std::filesystem::path& file, const nlohmann::json& json);

private:
    const engine::Time& time_;
    std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace sim
