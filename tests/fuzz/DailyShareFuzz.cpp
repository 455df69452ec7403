// The shared daily result's reader on arbitrary text: a result, or one line naming the file, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "app/DailyShareFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "fuzz.share";
    std::string error;
    const std::optional<app::DailyShareFile> shared = app::DailyShareFile::Parse(text, file, error);
    if (!shared) {
        // Either prefix will do, so the text may be refused as a share or as a replay:
        // "share:fuzz.share: " and "replay:fuzz.share: " both pass. rfind from position 0 matches
        // only at the start.
        const bool named = error.rfind("share:" + file + ": ", 0) == 0 || error.rfind("replay:" + file + ": ", 0) == 0;
        fuzz::Require(named, "a refusal names the file");
        fuzz::Require(error.find('\n') == std::string::npos, "a refusal is one line");
        // Leaves before the checks below, which read through the empty optional otherwise.
        return 0;
    }
    // The recording inside a share is held to the same frame limit as a replay file.
    fuzz::Require(shared->recording.FrameCount() <= app::ReplayFile::kMostFrames, "a replay is no longer than the longest");
    fuzz::Require(shared->claim.distance >= 0 && shared->claim.seconds >= 0, "a claim counts from zero");
    return 0;
}
