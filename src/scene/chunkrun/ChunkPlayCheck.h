#pragma once
// critterdash --check-chunks: every streamable chunk, with its continuation, is run by the roster's
// slowest, fastest, lowest- and highest-jumping runners under the real physics, at their own speed
// and at the speed of every difficulty band that may draw it, and each chunk that one of them cannot
// get through (or only with a press on one exact step) is reported at its cell.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "scene/animals/AnimalDef.h"
#include "scene/chunkrun/ChunkTrial.h"
#include "scene/runner/RunnerDef.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/DifficultyContent.h"
#include "scene/world/WorldTemplates.h"

namespace scene {

/// A chunk that a runner cannot get through fairly.
struct ChunkPlayProblem {
    std::string file;
    /// File line and column of the cell where the furthest try failed.
    int line = 0;
    int column = 0;
    std::string chunk;
    std::string runner;
    /// The runner ran at this multiple of its animal's speed (a band's speed).
    float speedMultiple = 1.0f;
    /// A way through exists but needs a press on one exact step.
    bool framePerfect = false;
    /// How the furthest try ended.
    TrialEnd end = TrialEnd::Through;
    int tries = 0;

    /// "file:line:column: what is wrong".
    std::string ToString() const;
};

/// The runners that bound the roster: slowest, fastest, lowest and highest jump (each once).
std::vector<RunnerDef> RosterExtremes(const std::vector<AnimalDef>& roster, float mass);

/// Runs the chunks of a library with a few runners.
class ChunkPlayCheck {
public:
    /// Tries per chunk and runner unless told otherwise.
    static constexpr int kDefaultMaxTries = 600;

    ChunkPlayCheck(const ChunkLibrary& library, std::vector<RunnerDef> runners, int maxTries = kDefaultMaxTries);

    /// Runs each chunk, besides at its animals' own speed (a level test's), at the speed of every
    /// band that may draw it.
    void RunAtBandSpeeds(const DifficultyContent& difficulty);
    /// The speed multiples a chunk of a grade is run at, slowest first.
    std::vector<float> SpeedsFor(int grade) const;

    /// The problems of one streamable chunk (with its continuation) for every runner.
    std::vector<ChunkPlayProblem> CheckLevel(const ChunkDef& level, int* tries = nullptr) const;
    /// The problems of every streamable chunk, in file-name order; `tries` counts every try run.
    std::vector<ChunkPlayProblem> CheckAll(int* tries = nullptr) const;

private:
    /// The problem of one runner of a band's runners with a course of chunks, if it has one.
    std::optional<ChunkPlayProblem> CheckRunner(const std::vector<const ChunkDef*>& chunks, const TrialCourse& course,
                                                const RunnerDef& runner, const std::vector<RunnerDef>& band,
                                                int* tries) const;
    /// The cell of a chunk laid in a try where a try failed.
    ChunkPlayProblem Locate(const std::vector<const ChunkDef*>& chunks, const TrialLayout& layout,
                            const TrialResult& failed) const;

    const ChunkLibrary& library_;
    WorldTemplates world_;
    std::vector<RunnerDef> runners_;
    int maxTries_;
    /// The bands' speed multiples by grade; empty: every chunk at its animals' own speed only.
    std::vector<std::vector<float>> bandSpeedsByGrade_;
};

/// Runs the check on a content folder and prints every problem and a summary; true when all pass.
bool CheckChunksPlayable(const std::string& contentDir, std::ostream& out,
                         int maxTries = ChunkPlayCheck::kDefaultMaxTries);

}  // namespace scene
