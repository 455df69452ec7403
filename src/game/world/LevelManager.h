#pragma once
// The level streamer: clones chunks from templates end to end ahead of the runner, keeps the newest
// four behind it, rebuilds the course at game over and lays one chosen chunk for a level test.
// A streamed chunk is placed where and when it always was, but built a part a frame: it is placed
// ten units ahead of the runner, out of sight, and stands whole long before the runner gets there.

#include <vector>

#include <optional>

#include "platform/core/Math.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StagedClone.h"
#include "platform/scene/Template.h"

namespace game {

class Player;

/// Builds the endless course from chunk templates.
class LevelManager : public engine::Component {
public:
    /// A chunk is placed when the runner is closer than this to lastEndPosition.
    static constexpr float PLAYER_DISTANCE_SPAWN_LEVEL = 10.0f;
    /// The child of a chunk where the next chunk begins.
    static constexpr const char* kEndMarkerName = "LevelEndPosition";
    /// A chunk left behind loses this many of its top-level objects a frame, so no frame carries the
    /// destruction of a whole chunk (it lies four chunks behind the runner, out of sight).
    static constexpr int kTakeDownObjectsPerFrame = 3;
    /// As many go in a frame that runs no physics step, which costs a fraction of the others.
    static constexpr int kTakeDownObjectsPerQuietFrame = 5;
    /// Taking down waits this many frames after a chunk is placed: the next frame builds the new
    /// chunk's colliders and starts its components.
    static constexpr int kTakeDownPauseFrames = 2;
    /// A chunk still being built when the runner comes this close to it is finished at once (only a
    /// runner sped up far past any animal gets this near within the few dozen frames a chunk takes).
    static constexpr float kFinishBuildingDistance = 7.0f;
    /// A chunk being built gets a part every this many frames: the frame after a part builds its
    /// colliders and starts its components, the one after that may take down part of a chunk behind.
    static constexpr int kFramesBetweenParts = 3;
    /// The runner whose position drives streaming; fetched again from the active animal when unset.
    engine::Ref<Player> player;
    /// Parent of every streamed, continuation and end chunk.
    engine::Ref<engine::GameObject> mapParent;
    /// The start chunk (the clone of startLevel).
    engine::Ref<engine::GameObject> mapStart;
    /// The start chunk template; the course begins at its end marker.
    const engine::Template* startLevel = nullptr;
    /// All streamable chunk templates, numbered in this order by the level picker.
    std::vector<const engine::Template*> Levels;
    /// The grade of each of Levels, in the same order; a chunk without one is of grade 1.
    std::vector<int> LevelGrades;
    /// The pool the next chunk is drawn from; always a copy of Levels.
    std::vector<const engine::Template*> LevelsCopied;
    /// Chunks placed since the last restart, oldest first.
    std::vector<engine::Ref<engine::GameObject>> LevelsToRecycle;
    /// World position where the next chunk is placed.
    engine::Vec3 lastEndPosition;
    /// Parent of the level picker buttons.
    engine::Ref<engine::GameObject> pickerParent;
    /// One level picker button.
    const engine::Template* levelPickerTemplate = nullptr;
    /// The end chunk laid after a tested chunk; it carries the end checkpoint.
    const engine::Template* endLevelTemplate = nullptr;
    /// The pool was found empty; nothing is placed until RestartLevels.
    bool recyclingEverything = false;
    /// A level test is running; streaming is off.
    bool testingLevel = false;
    /// The course is the one a level test laid, from SpawnSpecificLevel until RestartLevels. The
    /// test's end clears testingLevel, but its finish chunk stays the end of the course and the run
    /// on it stays unscored until the game is over.
    bool testCourse = false;
    /// A template with a continuation was drawn and its continuation is not placed yet.
    bool continuedLevel = false;
    /// Chunks cloned after the start chunk since the scene began (streamed, continuation, test and end
    /// chunks), for diagnostics and the simulator's dump.
    int chunksPlaced = 0;
    /// Frames in which part of a chunk left behind was taken down, for the frame cost benchmark.
    int takeDownFrames = 0;
    /// Frames in which part of a streamed chunk was built, for the frame cost benchmark.
    int buildFrames = 0;

    /// Lays the start chunk and the first three chunks.
    void Awake() override;
    /// Builds one level picker button per template.
    void Start() override;
    /// Places the next chunk when the runner is near the end of the course; in a frame that places
    /// nothing, takes down part of a chunk left behind.
    void Update() override;

    /// Clones the start chunk at the origin and has the starter collectible found.
    void FirstMap();
    /// Refills LevelsCopied from Levels.
    void CopyMainLevels();
    /// One streaming step: pruning, then a random chunk and its continuation.
    void SpawnNewLevel();
    /// Clones one template at a position under mapParent, appends it to LevelsToRecycle, returns it.
    engine::GameObject& SpawnNewLevel(const engine::Template& levelPart, engine::Vec3 spawnposition);
    /// Starts a level test with Levels[levelInt] followed by the end chunk.
    void SpawnSpecificLevel(int levelInt);
    /// Tears the course down and lays a fresh beginning, drawn from the scene's random source.
    void RestartLevels();
    /// Tears the course down and lays a fresh one whose chunks are all drawn from their own source of
    /// this seed, whatever else draws meanwhile, until the next RestartLevels.
    void LaySeededCourse(uint64_t seed);
    /// The seed of the course standing, when it was laid by LaySeededCourse.
    std::optional<uint64_t> CourseSeed() const { return courseSeed_; }
    /// Destroys every child of mapParent, and every chunk still being built.
    void DeletePreviousMaps();
    /// Builds what is left of every chunk under construction, so the whole course stands.
    void FinishBuilding();
    /// Chunks placed and not fully built yet.
    size_t ChunksBeingBuilt() const { return building_.size(); }
    /// A level test is running or its course still stands: nothing is streamed, and the run keeps
    /// no score and adds nothing to the animal's statistics.
    bool InLevelTest() const { return testingLevel || testCourse; }
    /// The level test is over: the next death is scored as a run's (the test's course stays).
    void EndLevelTest() { testingLevel = false; }
    /// True while a placed chunk still has parts to build.
    bool IsBeingBuilt(const engine::GameObject& chunk) const;

private:
    /// The world position of a placed chunk's end marker (its own position when it has none).
    engine::Vec3 EndMarkerOf(const engine::GameObject& chunk) const;
    /// Places the continuation named by a placed chunk's Maps; false when it names none.
    bool PlaceContinuation(const engine::GameObject& chunk, bool recycle);
    /// Forgets every placed chunk except the newest `keep`: destroyed at once, or, when `spread`,
    /// handed to TakeDownSlice to go a few objects a frame.
    void DestroyRecycledExceptNewest(size_t keep, bool spread = false);
    /// Destroys the next few objects of the oldest chunk left behind, and the chunk once it is empty.
    void TakeDownSlice(int objects);
    /// The chunks of LevelsCopied the course's difficulty lets the next chunk be drawn from, and
    /// notes the band that draws it; all of them on a course laid without a difficulty ladder.
    std::vector<const engine::Template*> DrawPool();
    /// The grade of one of Levels.
    int GradeOf(const engine::Template* level) const;
    /// Fetches the runner from the active animal when the reference is unset.
    void FindPlayer();
    /// Clones a template at a position under mapParent: whole, or, while streaming, standing with
    /// its first part built (its Maps and end marker) and the rest queued for BuildAhead.
    engine::GameObject& PlaceChunk(const engine::Template& levelPart, engine::Vec3 position);
    /// Builds the next part of the oldest chunk under construction, or all of it when the runner
    /// is near; false when nothing was left to build.
    bool BuildAhead();
    /// True when the runner is close to the oldest chunk still being built.
    bool RunnerNearChunkBeingBuilt() const;

    /// Tears the course down and lays its beginning, from whichever source draws the chunks.
    void LayCourse();
    /// The source the next chunk is drawn from.
    engine::RandomSource& ChunkRandom();

    /// The seed of a course laid by LaySeededCourse, and the source its chunks are drawn from.
    std::optional<uint64_t> courseSeed_;
    engine::RandomSource seededChunks_;
    /// Where startLevel's end marker lies when the template stands at the origin.
    engine::Vec3 startLevelEnd_;
    /// Chunks left behind and not yet taken down, oldest first.
    std::vector<engine::Ref<engine::GameObject>> takingDown_;
    /// Frames since a chunk was last placed.
    int framesSincePlacing_ = 0;
    /// Frames since a chunk was placed or a part of one built.
    int framesSinceBuilding_ = 0;
    /// Chunks placed and still being built, oldest first.
    std::vector<engine::StagedClone> building_;
    /// Set while Update streams, so placed chunks are built a part a frame; the course laid at the
    /// start, after a restart and for a level test is built whole, as the runner stands next to it.
    bool streaming_ = false;
};

}  // namespace game
