/*
 * Turns the difficulty file into a list of bands and answers which speeds a chunk grade can meet.
 * Load hands each array entry to ReadBand, which takes its grades from ReadGrades; problems are
 * appended to the error list while reading goes on, so one load can report several. Bands may
 * therefore be present even when errors were found, and callers must look at the error list to
 * tell. CheckDrawable runs later, once the grades of the level chunks are known.
 */
#include "scene/world/DifficultyContent.h"

#include <algorithm>
#include <string>

#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "scene/world/ChunkLibrary.h"

namespace scene {

namespace {

constexpr const char* kFile = "difficulty.json";
// Slower than the animal makes no sense for a ramp, and past this a jump no longer clears a hole.
constexpr double kSlowestMultiple = 1.0;
constexpr double kFastestMultiple = 2.0;
constexpr int kFurthestStart = 1'000'000;

using Pointer = engine::JsonContent::Pointer;

// Gathers the valid grades of one band. A grade outside the range is reported and dropped, while a
// repeated one is reported and kept, which changes no lookup since those only ask whether a grade
// is present.
std::vector<int> ReadGrades(engine::ContentReader& reader, const Pointer& at) {
    std::vector<int> grades;
    const nlohmann::json* list = reader.RequireArray(at);
    if (!list) return grades;
    if (list->empty()) reader.Error(at, "a band needs at least one grade");
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& value = (*list)[i];
        // The type is tested first because get throws on a value such as a string. Comparing in 64
        // bits refuses a number too large for int before it is narrowed below.
        if (!value.is_number_integer() || value.get<int64_t>() < ChunkDef::kEasiestGrade ||
            value.get<int64_t>() > ChunkDef::kHardestGrade) {
            reader.Error(at / i, "a grade is a whole number from " + std::to_string(ChunkDef::kEasiestGrade) + " to " +
                                     std::to_string(ChunkDef::kHardestGrade));
            continue;
        }
        const int grade = value.get<int>();
        if (std::find(grades.begin(), grades.end(), grade) != grades.end())
            reader.Error(at / i, "grade " + std::to_string(grade) + " is listed twice");
        grades.push_back(grade);
    }
    return grades;
}

void ReadBand(engine::ContentReader& reader, const Pointer& at, DifficultyContent& out) {
    reader.RejectUnknownKeys(at, {"fromMetres", "grades", "speed", "note"});
    const auto from = reader.GetInt(at, "fromMetres", 0, kFurthestStart);
    const auto speed = reader.GetNumber(at, "speed", kSlowestMultiple, kFastestMultiple);
    std::vector<int> grades = ReadGrades(reader, at / "grades");
    // Grades are read before this return so that their problems are reported too. A band dropped
    // here leaves no entry, so the next one is compared with the last band kept, or treated as the
    // first.
    if (!from || !speed) return;
    if (out.bands.empty() && *from != 0) reader.Error(at / "fromMetres", "the first band begins at 0 m");
    // A band out of order is still added and becomes the next one's yardstick: starts of 0, 300,
    // 200 and 250 report only the 200.
    if (!out.bands.empty() && *from <= out.bands.back().fromMetres)
        reader.Error(at / "fromMetres", "a band begins further than the band before it");
    out.bands.push_back({static_cast<int>(*from), std::move(grades), static_cast<float>(*speed)});
    // Pushed together with the band, since CheckDrawable uses one index for both lists.
    out.bandLines.push_back(reader.Content().LineOf(at));
}

}  // namespace

float DifficultyContent::FastestFor(int grade) const {
    const std::vector<float> speeds = SpeedsFor(grade);
    return speeds.empty() ? 0.0f : speeds.back();
}

std::vector<float> DifficultyContent::SpeedsFor(int grade) const {
    std::vector<float> speeds;
    for (const game::DifficultyLadder::Band& band : bands)
        if (std::find(band.grades.begin(), band.grades.end(), grade) != band.grades.end()) speeds.push_back(band.speed);
    // unique removes only neighbouring repeats, so the sort has to come first: 1.2, 1.0, 1.2
    // becomes 1.0, 1.2. FastestFor also relies on this order when it takes the last entry.
    std::sort(speeds.begin(), speeds.end());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    return speeds;
}

DifficultyContent DifficultyContent::Load(const std::filesystem::path& contentDir,
                                          std::vector<engine::ContentError>& errors) {
    DifficultyContent result;
    auto content = engine::JsonContent::Load(contentDir / kFile, errors);
    // A file that fails to load yields no bands and the default notice time.
    if (!content) return result;
    result.file = content->File();
    engine::ContentReader reader(*content, errors);
    const Pointer root("");
    reader.RejectUnknownKeys(root, {"formatVersion", "note", "noticeSeconds", "bands"});
    reader.CheckFormatVersion(1);
    if (const auto seconds = reader.GetNumber(root, "noticeSeconds", 0.1, 10.0, 1.5))
        result.noticeSeconds = static_cast<float>(*seconds);
    const Pointer bandsAt("/bands");
    const nlohmann::json* bands = reader.RequireArray(bandsAt);
    if (!bands) return result;
    if (bands->empty()) reader.Error(bandsAt, "the course needs at least one band");
    for (size_t i = 0; i < bands->size(); ++i) ReadBand(reader, bandsAt / i, result);
    return result;
}

// A band passes when at least one level chunk has one of its grades: with level grades 1 and 3, a
// band listing only 2 is reported. If there are no level chunks, every band is.
void DifficultyContent::CheckDrawable(const std::vector<int>& levelGrades,
                                      std::vector<engine::ContentError>& errors) const {
    for (size_t i = 0; i < bands.size(); ++i) {
        const std::vector<int>& grades = bands[i].grades;
        const bool drawable = std::any_of(levelGrades.begin(), levelGrades.end(), [&grades](int grade) {
            return std::find(grades.begin(), grades.end(), grade) != grades.end();
        });
        if (!drawable)
            errors.push_back({file, bandLines[i],
                              "band " + std::to_string(i + 1) + " (from " + std::to_string(bands[i].fromMetres) +
                                  " m) may draw no level chunk: no chunk has one of its grades"});
    }
}

// Gives one entry per level chunk, repeats included.
std::vector<int> DifficultyContent::LevelGrades(const ChunkLibrary& library) {
    std::vector<int> grades;
    for (const ChunkDef* level : library.OfKind(ChunkKind::Level)) grades.push_back(level->grade);
    return grades;
}

}  // namespace scene
