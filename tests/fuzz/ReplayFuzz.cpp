// The replay reader on arbitrary text: a replay, or one line `replay:PATH: ...`, never a crash;
// and whatever it reads, the writer writes back into a file it reads again the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "fuzz.replay";
    std::string error;
    const std::optional<app::ReplayFile> replay = app::ReplayFile::Parse(text, file, error);
    if (!replay) {
        fuzz::Require(error.rfind("replay:" + file + ": ", 0) == 0, "a refusal names the file");
        fuzz::Require(error.find('\n') == std::string::npos, "a refusal is one line");
        return 0;
    }
    fuzz::Require(replay->FrameCount() <= app::ReplayFile::kMostFrames, "a replay is no longer than the longest");
    const std::optional<std::string> written = replay->ToText(file, error);
    // Only text that is not UTF-8 can stop the writer; the reader's JSON never holds any.
    fuzz::Require(written.has_value(), "what was read can be written");
    const std::optional<app::ReplayFile> again = app::ReplayFile::Parse(*written, file, error);
    fuzz::Require(again.has_value(), "what was written can be read");
    fuzz::Require(again->FrameCount() == replay->FrameCount(), "a replay read back is as long");
    fuzz::Require(again->ToText(file, error) == written, "a replay read back writes the same");
    return 0;
}
