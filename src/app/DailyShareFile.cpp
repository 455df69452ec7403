/*
 * Turns the text of a shared daily result into a claim and the recording meant to prove it. Read
 * bounds the file's size and passes the text to Parse, which has ReplayFile check the recording
 * first and then reads the claim beside it. Inside, a bad field is thrown as FieldError; callers
 * get no result and one line of text. Refusal is a separate, later step, as it needs the content
 * version of the game in use.
 */
#include "app/DailyShareFile.h"

#include "app/ReplayFields.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/GhostTrack.h"
#include "platform/core/BoundedFile.h"

namespace app {

namespace {

using namespace replay_fields;

// No daily run is longer than a day, nor reaches a billion metres.
constexpr int64_t kLargestCount = 999'999'999;

// Gives the field's path inside the claim, so an error about "date" names the claim's key too.
std::string Field(const char* name) { return std::string(game::DailyShare::kClaimKey) + "." + name; }

// The upper bound also keeps the cast whole: 999,999,999 is below the 2,147,483,647 a 32-bit int
// holds.
int Count(const json& claim, const char* name) {
    return static_cast<int>(Integer(Member(claim, name, Field(name)), 0, kLargestCount, Field(name)));
}

uint64_t SeedFrom(const json& claim) {
    const std::string field = Field("daySeed");
    const std::string text = Text(Member(claim, "daySeed", field), field);
    // Exactly 16 digits fill 64 bits, so stoull below can neither overflow nor find nothing to
    // read. Signs, "0x" and capital letters are refused.
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw FieldError{field, "must be 16 hexadecimal digits, found \"" + text.substr(0, 20) + "\""};
    return std::stoull(text, nullptr, 16);
}

DailyShareFile ClaimFrom(const json& in, ReplayFile recording) {
    const json& claim = Member(in, game::DailyShare::kClaimKey, game::DailyShare::kClaimKey);
    if (!claim.is_object()) throw FieldError{game::DailyShare::kClaimKey, "must be an object, found " + Shown(claim)};
    DailyShareFile file;
    file.claim.date = Text(Member(claim, "date", Field("date")), Field("date"));
    // ParseDate also fills file.day, which Refusal needs for the seed and the verifier for
    // matching tries.
    if (!game::DailyCalendar::ParseDate(file.claim.date, file.day))
        throw FieldError{Field("date"), "must be a date YYYY-MM-DD, found " + Shown(claim["date"])};
    // Any text is taken here; the verifier compares it with the name of the animal the replay ran.
    file.claim.animal = Text(Member(claim, "animal", Field("animal")), Field("animal"));
    file.claim.distance = Count(claim, "distance");
    file.claim.seconds = Count(claim, "seconds");
    file.claim.daySeed = SeedFrom(claim);
    file.claim.assistPercent = static_cast<int>(
        Integer(Member(claim, "assist", Field("assist")), game::DailyShare::kSlowestAssist, 100, Field("assist")));
    file.claim.track = Text(Member(claim, "ghost", Field("ghost")), Field("ghost"));
    // Decoded just to prove it is a track: the claim keeps the text, which is later compared with
    // the replayed try's text.
    if (game::GhostTrack track; !track.Decode(file.claim.track)) throw FieldError{Field("ghost"), "is no ghost track"};
    // The replay starts the day's run itself; a script or the bot would play beside the recorded input.
    if (!recording.startsDailyRun)
        throw FieldError{"startsDailyRun", "missing; the file is a replay but no daily run's"};
    if (!recording.scriptText.empty() || !recording.scriptName.empty())
        throw FieldError{"scriptText", "must be empty: a daily run's recording plays no script"};
    if (recording.autoplay) throw FieldError{"autoplay", "must be false: a daily run's recording is played by hand"};
    // Moved last, because the checks above still read the recording.
    file.recording = std::move(recording);
    return file;
}

}  // namespace

std::optional<std::string> DailyShareFile::Refusal(const std::string& path, const std::string& contentVersion) const {
    // Compared before the seed, which is itself derived from the content version: other content
    // would otherwise be reported as a wrong seed.
    if (recording.contentVersion != contentVersion)
        return "critterdash: " + path + " was run on content version " + recording.contentVersion +
               ", this game has content version " + contentVersion + "; it proves nothing here";
    if (claim.daySeed != game::DailyCalendar::Seed(day, contentVersion))
        return "critterdash: " + path + ": the seed " + game::DailyShare::SeedText(claim.daySeed) +
               " is not the daily seed of " + claim.date;
    return std::nullopt;
}

std::optional<DailyShareFile> DailyShareFile::Read(const std::string& path, std::string& error) {
    std::string reason;
    const std::optional<std::string> text =
        engine::ReadBoundedFile(path, game::DailyShare::kMostBytes, "a shared daily result", reason);
    if (!text) {
        error = "share:" + path + ": " + reason;
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

std::optional<DailyShareFile> DailyShareFile::Parse(std::string_view text, const std::string& path,
                                                    std::string& error) {
    // The recording is a replay file, read with every check a replay gets (which also proves it JSON).
    std::optional<ReplayFile> recording = ReplayFile::Parse(text, path, error);
    if (!recording) return std::nullopt;
    try {
        // The text is parsed a second time because ReplayFile does not hand over the claim. Only
        // FieldError is caught below, so this line relies on ReplayFile::Parse having accepted the
        // text as JSON.
        return ClaimFrom(json::parse(text), std::move(*recording));
    } catch (const FieldError& e) {
        error = "share:" + path + ": " + e.field + ": " + e.reason;
        return std::nullopt;
    }
}

}  // namespace app
