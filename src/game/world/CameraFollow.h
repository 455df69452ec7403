#pragma once
// Frames the course for the game camera on its object. Across, the runner keeps a fixed place in
// the left third of the view. Up and down, the view holds the ground the runner last stood on at a
// fixed height near its bottom: a jump does not move it, landing on a higher level eases it there,
// and it never sinks below the lowest ground of the chunks in view, so a fall into a hole leaves
// it at the ground line. The runner's top is kept inside the view all the same.
//
// The camera object hangs under the runner during a run and elsewhere outside runs; either way
// this component sets its world position every frame, after the physics moved the runner. Its own
// drawing offset makes the view follow the runner as drawn across (smooth between physics steps)
// but not the runner's drawn height, and carries the shake.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
class Tilemap;
}  // namespace engine

namespace game {

class RunState;
class LevelManager;
class Player;

/// Moves the camera's object to frame the course around the active runner; shakes on request.
class CameraFollow : public engine::Component {
public:
    /// Where the runner stands across the view: a fraction of the view's width from its left edge.
    float runnerAcross = 0.3f;
    /// Where the ground under the runner lies: a fraction of the view's height above its bottom edge.
    float groundUp = 0.28f;
    /// The runner's top stays at least this fraction of the view's height below the top edge.
    float topMargin = 0.1f;
    /// Scaled seconds in which the view closes about two thirds of the way to a new height.
    float smoothTime = 0.2f;
    /// A runner that moves farther than this in one frame (world units) was put somewhere: the view
    /// goes along at once.
    float teleportDistance = 1.0f;
    /// The layers whose tile maps are ground.
    int groundLayerMask = 0;
    /// How far the view swings at the start of a shake, in world units.
    float shakeAmplitude = 0.045f;
    /// How long a shake lasts, in scaled seconds.
    float shakeDuration = 0.3f;
    /// The level streamer, whose chunks hold the ground (a wire the builder sets).
    engine::Ref<LevelManager> levels;
    /// The run state, whose active runner the camera follows.
    engine::Ref<RunState> runState;

    /// Frames the runner for this frame.
    void Update() override;
    /// Starts a short shake of the view (a lost heart); a shake under way starts over.
    void _Shake();
    /// True while a shake is under way.
    bool Shaking() const { return shakeLeft_ > 0.0f; }
    /// The world y of the ground the runner last stood on, which the view frames.
    float RestingGround() const { return restingGround_; }
    /// Registers "CameraFollow._Shake" (it looks the camera up at each call).
    static void RegisterOperations(engine::Scene& scene);

private:
    // What the follow keeps of one ground tile map, refreshed when the map changes.
    struct GroundMap {
        engine::Ref<engine::Tilemap> map;
        // The chunk the map belongs to, so a chunk seen before is not searched again.
        engine::Ref<engine::GameObject> chunk;
        uint64_t revision = 0;
        engine::Rect bounds;
        std::optional<float> lowest;
    };

    Player* Runner();
    engine::Rect RunnerExtent(const Player& runner) const;
    // The ground maps are found once a frame (GroundMaps) and handed to what reads them.
    using Grounds = std::vector<GroundMap>;
    void NoteGround(const Grounds& grounds, const Player& runner, const engine::Rect& extent, bool teleported);
    float TargetHeight(const Grounds& grounds, const engine::Rect& extent, float viewX, engine::Vec2 viewSize);
    void ApplyDrawnOffset(const engine::GameObject& runner);
    engine::Vec2 ShakeOffset();
    const std::vector<GroundMap>& GroundMaps();
    void CollectGroundMaps(const std::vector<engine::GameObject*>& chunks);
    /// The tile maps on a ground layer in a chunk, in the tree's order.
    std::vector<engine::Tilemap*> GroundMapsIn(const engine::GameObject& chunk) const;
    static std::optional<float> SurfaceUnder(const Grounds& grounds, engine::Vec2 feet);
    static std::optional<float> LowestGroundBetween(const Grounds& grounds, float left, float right);

    // The chunks standing this frame, kept so each frame's list reuses the memory.
    std::vector<engine::GameObject*> chunksNow_;
    bool placed_ = false;
    engine::Vec2 lastRunner_;
    float height_ = 0.0f;
    float restingGround_ = 0.0f;
    float shakeLeft_ = 0.0f;
    float shakeTime_ = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> chunks_;
    std::vector<GroundMap> groundMaps_;
};

}  // namespace game
