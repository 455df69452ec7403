/*
 * Turns press-timing searches into a report of places in chunk files where a runner fails or has
 * no slack in its timing. CheckChunksPlayable loads the content, picks the runners and lets
 * CheckAll go through the level chunks. For each of them CheckLevel lays one course and repeats it
 * for every speed multiple and runner. CheckRunner searches that course, and Locate turns the
 * failing position into a file cell. RunAtBandSpeeds has to come before the checks, since without
 * it SpeedsFor yields only the animal's own speed.
 */
#include "scene/chunkrun/ChunkPlayCheck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "scene/animals/AnimalCatalog.h"
#include "scene/chunkrun/ChunkRunSearch.h"

namespace scene {

namespace {

std::string RunnerWords(const RunnerDef& runner) {
    std::ostringstream words;
    words << runner.name << " (speed " << runner.speed << ", jump " << runner.jumpStrength << ")";
    return words.str();
}

}  // namespace

// The way a try ended is worded only when no way through was found; a frame-perfect problem has a
// way through, so its `end` is left out.
std::string ChunkPlayProblem::ToString() const {
    std::ostringstream text;
    text << file << ":" << line << ":" << column << ": chunk '" << chunk << "' ";
    if (framePerfect)
        text << "needs a press on one exact physics step for " << runner << " (no window of "
             << ChunkRunSearch::kFairWindow << " steps for some jump)";
    else
        text << "cannot be run through by " << runner << ": every try fails by this cell (" << TrialEndWord(end) << ")";
    if (speedMultiple != 1.0f) text << ", at " << speedMultiple << " times its speed";
    text << ", " << tries << " tries";
    return text.str();
}

// On a tie the animal listed first in the roster is picked. The empty roster returns early because
// the picks below dereference the found iterators.
std::vector<RunnerDef> RosterExtremes(const std::vector<AnimalDef>& roster, float mass) {
    if (roster.empty()) return {};
    const auto bySpeed = [](const AnimalDef& a, const AnimalDef& b) { return a.speed < b.speed; };
    const auto byJump = [](const AnimalDef& a, const AnimalDef& b) { return a.jump < b.jump; };
    const std::vector<const AnimalDef*> picks = {
        &*std::min_element(roster.begin(), roster.end(), bySpeed),
        &*std::max_element(roster.begin(), roster.end(), bySpeed),
        &*std::min_element(roster.begin(), roster.end(), byJump),
        &*std::max_element(roster.begin(), roster.end(), byJump),
    };
    std::vector<RunnerDef> runners;
    std::vector<const AnimalDef*> taken;
    for (const AnimalDef* pick : picks) {
        // Compares addresses, not stats: an animal that is both slowest and lowest-jumping gives
        // one runner, while two animals with equal stats could both stay. The result holds one to
        // four runners.
        if (std::find(taken.begin(), taken.end(), pick) != taken.end()) continue;
        taken.push_back(pick);
        runners.push_back(RunnerFromAnimal(*pick, mass));
    }
    return runners;
}

// Keeps a reference to the library, so the library must outlive the check.
ChunkPlayCheck::ChunkPlayCheck(const ChunkLibrary& library, std::vector<RunnerDef> runners, int maxTries)
    : library_(library), world_(BuildWorldTemplates(library)), runners_(std::move(runners)), maxTries_(maxTries) {}

std::vector<ChunkPlayProblem> ChunkPlayCheck::CheckAll(int* tries) const {
    std::vector<ChunkPlayProblem> problems;
    int total = 0;
    for (const ChunkDef* level : library_.OfKind(ChunkKind::Level)) {
        for (ChunkPlayProblem& problem : CheckLevel(*level, &total)) problems.push_back(std::move(problem));
    }
    // Overwrites the caller's count, whereas CheckLevel adds to it.
    if (tries) *tries = total;
    return problems;
}

void ChunkPlayCheck::RunAtBandSpeeds(const DifficultyContent& difficulty) {
    // One slot past the hardest grade lets a grade index the table directly; assigning also drops
    // the speeds of an earlier call.
    bandSpeedsByGrade_.assign(ChunkDef::kHardestGrade + 1, {});
    for (int grade = ChunkDef::kEasiestGrade; grade <= ChunkDef::kHardestGrade; ++grade)
        bandSpeedsByGrade_[static_cast<size_t>(grade)] = difficulty.SpeedsFor(grade);
}

std::vector<float> ChunkPlayCheck::SpeedsFor(int grade) const {
    // A level test runs every chunk at its animal's own speed.
    std::vector<float> speeds = {1.0f};
    // A negative grade becomes a huge index and fails this test too, leaving just the animal's own
    // speed. A band speed of 1 is skipped because it is already listed: bands of 1 and 1.5 give 1
    // and 1.5, not 1 twice.
    if (static_cast<size_t>(grade) < bandSpeedsByGrade_.size())
        for (float speed : bandSpeedsByGrade_[static_cast<size_t>(grade)])
            if (speed != 1.0f) speeds.push_back(speed);
    return speeds;
}

std::vector<ChunkPlayProblem> ChunkPlayCheck::CheckLevel(const ChunkDef& level, int* tries) const {
    // Must stay parallel to `course.chunks`: Locate uses a position in the laid course as an index
    // into this list.
    std::vector<const ChunkDef*> chunks = {&level};
    TrialCourse course;
    course.leadIn = world_.startLevel;
    course.runOut = world_.endLevelTemplate;
    course.chunks.push_back(world_.Find(level.name));
    if (!level.continuation.empty()) {
        chunks.push_back(library_.Find(level.continuation));
        course.chunks.push_back(world_.Find(level.continuation));
    }
    std::vector<ChunkPlayProblem> problems;
    for (const float multiple : SpeedsFor(level.grade)) {
        // The band's runners: the search looks back as far as the fastest of them jumps.
        std::vector<RunnerDef> runners = runners_;
        // Scales a fresh copy for each multiple, so multiples don't compound. Jump strength stays
        // the same, so a faster runner stays in the air as long but covers more ground.
        for (RunnerDef& runner : runners) runner.speed *= multiple;
        for (const RunnerDef& runner : runners) {
            if (std::optional<ChunkPlayProblem> problem = CheckRunner(chunks, course, runner, runners, tries)) {
                problem->speedMultiple = multiple;
                problems.push_back(std::move(*problem));
            }
        }
    }
    return problems;
}

std::optional<ChunkPlayProblem> ChunkPlayCheck::CheckRunner(const std::vector<const ChunkDef*>& chunks,
                                                            const TrialCourse& course, const RunnerDef& runner,
                                                            const std::vector<RunnerDef>& band, int* tries) const {
    // The search refers to this trial, and Locate needs its layout afterwards.
    const ChunkTrial trial(course, runner);
    const float reach = ChunkRunSearch::JumpReach(band, trial.Gravity());
    const SearchVerdict verdict = ChunkRunSearch(trial, maxTries_, reach).Search();
    if (tries) *tries += verdict.tries;
    // A frame-perfect way also counts as through, so both flags are needed to tell a fair way from
    // a tight one.
    if (verdict.through && !verdict.framePerfect) return std::nullopt;
    TrialResult at = verdict.furthest;
    // The furthest failed try says nothing about where the tight jump is, so its position is
    // replaced by the spot of that press.
    if (verdict.framePerfect) {
        at.failX = verdict.tightAt.x;
        at.failY = verdict.tightAt.y;
    }
    ChunkPlayProblem problem = Locate(chunks, trial.Layout(), at);
    problem.runner = RunnerWords(runner);
    problem.framePerfect = verdict.framePerfect;
    problem.tries = verdict.tries;
    return problem;
}

ChunkPlayProblem ChunkPlayCheck::Locate(const std::vector<const ChunkDef*>& chunks, const TrialLayout& layout,
                                        const TrialResult& failed) const {
    // The chunk the runner was over: the last one that begins at or before it.
    size_t index = 0;
    while (index + 1 < layout.origins.size() && layout.origins[index + 1] <= failed.failX) ++index;
    const ChunkDef& def = *chunks[index];
    const float cell = ChunkDef::kCellSize;
    const int column =
        std::clamp(static_cast<int>(std::floor((failed.failX - layout.origins[index]) / cell)), 0, def.Width() - 1);
    // The clamps keep the cell inside the chunk: a runner that fell below the ground gets row 0,
    // and one that failed on the lead-in gets column 0. With origins 10 and 30, cells 1 wide and a
    // failure at x 34.5, the second chunk is chosen and column index 4 is reported as column 5.
    const int row = std::clamp(static_cast<int>(std::floor(failed.failY / cell)), 0, def.Height() - 1);
    ChunkPlayProblem problem;
    problem.file = def.file;
    problem.line = def.LineOfRow(row);
    problem.column = column + 1;
    // Names the level chunk under test even when the file and line point into its continuation.
    problem.chunk = chunks.front()->name;
    problem.end = failed.end;
    return problem;
}

bool CheckChunksPlayable(const std::string& contentDir, std::ostream& out, int maxTries) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<engine::ContentError> errors;
    const ChunkLibrary library = ChunkLibrary::LoadDirectory(std::filesystem::path(contentDir) / "chunks", errors);
    const AnimalCatalog catalog = AnimalCatalog::Load(contentDir, errors);
    const DifficultyContent difficulty = DifficultyContent::Load(contentDir, errors);
    for (const auto& error : errors) out << error.ToString() << "\n";
    // Checked only after all three loads, so one run prints the errors of each of them.
    if (!errors.empty()) {
        out << "check-chunks: the content does not load; run --check-content\n";
        return false;
    }
    const std::vector<RunnerDef> runners = RosterExtremes(catalog.Animals(), catalog.RunnerMass());
    int tries = 0;
    ChunkPlayCheck check(library, runners, maxTries);
    // Must precede CheckAll, which reads the band speeds.
    check.RunAtBandSpeeds(difficulty);
    const std::vector<ChunkPlayProblem> problems = check.CheckAll(&tries);
    for (const ChunkPlayProblem& problem : problems) out << problem.ToString() << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The final figure counts problems, not chunks: one chunk can add a problem for each runner at
    // each speed. The time includes loading the content.
    out << "check-chunks: " << library.OfKind(ChunkKind::Level).size() << " chunks, " << runners.size() << " runners (";
    for (size_t i = 0; i < runners.size(); ++i) out << (i ? ", " : "") << runners[i].name;
    out << ") at their own speed and " << difficulty.bands.size() << " bands' speeds, " << tries << " tries in "
        << std::fixed << std::setprecision(1) << seconds << " s: "
        << (problems.empty() ? "every chunk can be run through" : std::to_string(problems.size()) + " problems")
        << "\n";
    return problems.empty();
}

}  // namespace scene
