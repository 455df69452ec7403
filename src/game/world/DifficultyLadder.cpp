#include "game/world/DifficultyLadder.h"

#include <algorithm>
#include <limits>

#include "game/hub/RunState.h"
#include "game/presentation/AudioManager.h"
#include "game/runner/Player.h"
#include "game/world/CourseDistance.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The streamer keeps four chunks behind the runner and a few ahead; twice that is plenty.
constexpr size_t kChunksKept = 16;

}  // namespace

int DifficultyLadder::BandAt(int metres) const {
    int band = 0;
    for (size_t i = 1; i < bands.size(); ++i)
        if (metres >= bands[i].fromMetres) band = static_cast<int>(i);
    return band;
}

int DifficultyLadder::BandAtX(float x) const {
    const float metres = x / kUnitsPerMetre;
    // Far past the last band's start (or not a number) is the last band.
    if (!(metres < static_cast<float>(std::numeric_limits<int>::max() / 2))) return static_cast<int>(bands.size()) - 1;
    return BandAt(static_cast<int>(std::max(0.0f, metres)));
}

bool DifficultyLadder::Draws(int band, int grade) const {
    const std::vector<int>& grades = bands[static_cast<size_t>(band)].grades;
    return std::find(grades.begin(), grades.end(), grade) != grades.end();
}

void DifficultyLadder::NoteChunk(float fromX, int band) {
    laid_.push_back({fromX, band});
    if (laid_.size() <= kChunksKept) return;
    bandBefore_ = laid_.front().band;
    laid_.erase(laid_.begin());
}

void DifficultyLadder::ClearCourse() {
    laid_.clear();
    bandBefore_ = 0;
}

int DifficultyLadder::BandUnder(float x) const {
    int band = bandBefore_;
    for (const LaidChunk& chunk : laid_) {
        if (chunk.fromX > x) break;
        band = chunk.band;
    }
    return band;
}

void DifficultyLadder::Update() {
    Player* runner = scene().Single<RunState>()->Runner().Get();
    // The runner is unset for the frame in which it is being replaced.
    if (!runner) return;
    const int band = BandUnder(runner->gameObject().Position().x);
    const bool faster = bands[static_cast<size_t>(band)].speed > SpeedMultiple();
    current_ = band;
    runner->speed = runner->templateSpeed * SpeedMultiple();
    if (faster) {
        noticeLeft_ = noticeSeconds;
        ShowNotice(true);
        AudioManager::PlayEffect(scene(), SoundId::Faster);
        return;
    }
    if (noticeLeft_ <= 0.0f) return;
    noticeLeft_ -= scene().time().DeltaTime();
    // The notice belongs to the run: the game-over panel and the start screen never show it.
    const RunState& run = *scene().Single<RunState>();
    if (run.IsGameOver() || run.StartScreen()) noticeLeft_ = 0.0f;
    if (noticeLeft_ <= 0.0f) ShowNotice(false);
}

void DifficultyLadder::ShowNotice(bool shown) { notice->SetActive(shown); }

}  // namespace game
