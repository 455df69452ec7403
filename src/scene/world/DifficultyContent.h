#pragma once
// The course's distance bands (content/difficulty.json): where each begins, the chunk grades the
// streamer may draw there and the runner's speed as a multiple of its animal's.

#include <filesystem>
#include <string>
#include <vector>

#include "game/world/DifficultyLadder.h"
#include "platform/content/ContentError.h"

namespace scene {

class ChunkLibrary;

/// The bands of content/difficulty.json.
struct DifficultyContent {
    /// The bands in distance order; the first begins at 0 m.
    std::vector<game::DifficultyLadder::Band> bands;
    /// Seconds the "Faster!" notice stays up.
    float noticeSeconds = 1.5f;
    /// The file read and the line each band begins on, for messages.
    std::string file;
    std::vector<int> bandLines;

    /// The highest speed multiple among the bands that may draw a grade (0 when none may).
    float FastestFor(int grade) const;
    /// Every band's speed multiple at which a grade may be run, slowest first, each once.
    std::vector<float> SpeedsFor(int grade) const;

    /// Loads content/difficulty.json; errors name file and line.
    static DifficultyContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reports each band that may draw none of the level chunks, given by their grades.
    void CheckDrawable(const std::vector<int>& levelGrades, std::vector<engine::ContentError>& errors) const;
    /// The grades of a library's level chunks.
    static std::vector<int> LevelGrades(const ChunkLibrary& library);
};

}  // namespace scene
