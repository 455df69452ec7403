#pragma once
// Reads a shared daily result as strictly as a replay: a bounded size, the replay reader's checks of
// the recording, and the same kind of checks of the claim beside it.

#include <optional>
#include <string>
#include <string_view>

#include "app/ReplayFile.h"
#include "game/daily/DailyShare.h"

namespace app {

/// A shared daily result as read.
struct DailyShareFile {
    game::DailyClaim claim;
    /// The claimed day (DailyCalendar::DayOf).
    int64_t day = 0;
    ReplayFile recording;

    /// Why the file proves nothing on content `contentVersion` before it is replayed (a one-line reason
    /// naming `path`: other content, a seed that is not its date's), or nothing.
    std::optional<std::string> Refusal(const std::string& path, const std::string& contentVersion) const;

    /// Reads a file; nothing, with one line naming the file and the reason in `error`, when it cannot be
    /// read, is larger than DailyShare::kMostBytes, or is no shared result.
    static std::optional<DailyShareFile> Read(const std::string& path, std::string& error);
    /// Reads the text of a file named `path`, as Read does.
    static std::optional<DailyShareFile> Parse(std::string_view text, const std::string& path, std::string& error);
};

}  // namespace app
