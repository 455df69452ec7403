#include "game/world/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/access/AccessSettings.h"
#include "game/hub/RunState.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/core/DrawList.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"

namespace game {
namespace {

// A standing runner's feet may sink this far into the ground (world units), or stand this far above
// it as a jump begins, and still count as standing on that ground.
constexpr float kFeetSlack = 0.04f;
// Two unrelated frequencies (per second) make the shake wander rather than buzz along a line.
constexpr float kShakeAcross = 23.0f;
constexpr float kShakeUp = 17.0f;

bool OverlapsAcross(const engine::Rect& box, float left, float right) {
    return box.x <= right && left <= box.x + box.w;
}

// How far from its position an object is drawn, its ancestors' offsets included.
engine::Vec2 DrawnOffset(const engine::GameObject& object) {
    return object.RenderPosition().XY() - object.Position().XY();
}

}  // namespace

void CameraFollow::Update() {
    Player* runner = Runner();
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!runner || !camera) return;
    const engine::Vec2 view{camera->unitsHigh * engine::kReferenceWidth / engine::kReferenceHeight, camera->unitsHigh};
    const engine::Vec2 at = runner->gameObject().Position().XY();
    const bool teleported = !placed_ || (at - lastRunner_).Length() > teleportDistance;
    lastRunner_ = at;
    const engine::Rect extent = RunnerExtent(*runner);
    const Grounds& grounds = GroundMaps();
    NoteGround(grounds, *runner, extent, teleported);
    const float x = at.x + (0.5f - runnerAcross) * view.x;
    const float target = TargetHeight(grounds, extent, x, view);
    if (teleported) {
        height_ = target;
    } else {
        // Easing by the frame's share of the time constant gives the same path at any frame rate.
        const float dt = scene().time().DeltaTime();
        height_ += (target - height_) * (1.0f - std::exp(-dt / std::max(smoothTime, 0.001f)));
    }
    placed_ = true;
    gameObject().SetPosition({x, height_, gameObject().Position().z});
    ApplyDrawnOffset(runner->gameObject());
}

void CameraFollow::_Shake() {
    if (ReducedMotion(scene())) return;
    shakeLeft_ = shakeDuration;
    shakeTime_ = 0.0f;
}

void CameraFollow::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("CameraFollow._Shake", [&scene](const std::string&) {
        if (CameraFollow* follow = scene.FindObjectOfType<CameraFollow>()) follow->_Shake();
    });
}

Player* CameraFollow::Runner() {
    // The hub's runner is unset while it is being replaced; the scene's runner stands in.
    if (runState->Runner()) return runState->Runner().Get();
    return Player::MyInstance(scene());
}

engine::Rect CameraFollow::RunnerExtent(const Player& runner) const {
    if (runner.playerCollider) return runner.playerCollider->Bounds();
    const engine::Vec2 at = runner.gameObject().Position().XY();
    return {at.x, at.y, 0.0f, 0.0f};
}

void CameraFollow::NoteGround(const Grounds& grounds, const Player& runner, const engine::Rect& extent,
                              bool teleported) {
    // Only ground stood on counts, so a jump, or a fall into a hole, leaves the framed ground as it is.
    if (!runner.grounded && !teleported) return;
    // The feet may stand on the edge of a hole with their middle over it: any part of them counts.
    std::optional<float> surface;
    for (float x : {extent.x, extent.x + extent.w * 0.5f, extent.x + extent.w}) {
        const std::optional<float> under = SurfaceUnder(grounds, {x, extent.y});
        if (under && (!surface || *under > *surface)) surface = under;
    }
    if (surface) restingGround_ = *surface;
}

float CameraFollow::TargetHeight(const Grounds& grounds, const engine::Rect& extent, float viewX, engine::Vec2 view) {
    const float aboveGround = (0.5f - groundUp) * view.y;
    float target = restingGround_ + aboveGround;
    // A high jump still keeps the runner in sight.
    target = std::max(target, extent.y + extent.h - (0.5f - topMargin) * view.y);
    if (const std::optional<float> lowest = LowestGroundBetween(grounds, viewX - view.x * 0.5f, viewX + view.x * 0.5f))
        target = std::max(target, *lowest + aboveGround);
    return target;
}

void CameraFollow::ApplyDrawnOffset(const engine::GameObject& runner) {
    // The view goes with the runner as drawn across, keeps its own height, and adds the shake.
    const engine::Vec2 wanted = engine::Vec2{DrawnOffset(runner).x, 0.0f} + ShakeOffset();
    const engine::GameObject* parent = gameObject().Parent();
    const engine::Vec2 inherited = parent ? DrawnOffset(*parent) : engine::Vec2{};
    gameObject().SetRenderOffset(wanted - inherited);
}

engine::Vec2 CameraFollow::ShakeOffset() {
    if (shakeLeft_ <= 0.0f || shakeDuration <= 0.0f) return {};
    const float dt = scene().time().DeltaTime();
    shakeTime_ += dt;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    const float strength = shakeAmplitude * shakeLeft_ / shakeDuration;
    const float turn = 2.0f * std::numbers::pi_v<float> * shakeTime_;
    return {strength * std::sin(turn * kShakeAcross), strength * std::cos(turn * kShakeUp)};
}

const std::vector<CameraFollow::GroundMap>& CameraFollow::GroundMaps() {
    std::vector<engine::GameObject*>& chunks = chunksNow_;
    chunks.clear();
    if (levels->mapStart) chunks.push_back(levels->mapStart.Get());
    // A chunk still going up is left out until it stands whole, so its maps are all found at once.
    for (engine::GameObject* chunk : levels->mapParent->Children())
        if (!levels->IsBeingBuilt(*chunk)) chunks.push_back(chunk);
    // A destroyed chunk's reference reads unset, so a new chunk at a reused address is still seen.
    const bool same = chunks.size() == chunks_.size() &&
                      std::equal(chunks.begin(), chunks.end(), chunks_.begin(),
                                 [](engine::GameObject* now, const engine::Ref<engine::GameObject>& kept) {
                                     return now == kept.Get();
                                 });
    if (!same) CollectGroundMaps(chunks);
    for (GroundMap& ground : groundMaps_) {
        if (!ground.map || ground.map->Revision() == ground.revision) continue;
        ground.revision = ground.map->Revision();
        ground.bounds = ground.map->WorldBounds();
        ground.lowest = ground.map->LowestSurface();
    }
    return groundMaps_;
}

std::vector<engine::Tilemap*> CameraFollow::GroundMapsIn(const engine::GameObject& chunk) const {
    // Only objects on a ground layer are asked for their components: a chunk holds a hundred
    // objects and a few maps. The order is the tree's, as a search of every component gives it.
    std::vector<engine::Tilemap*> maps;
    const auto visit = [&](const auto& self, const engine::GameObject& object) -> void {
        const int layer = object.layer;
        if (layer >= 0 && layer < 32 && ((groundLayerMask >> layer) & 1) != 0)
            for (const auto& component : object.Components())
                if (auto* map = dynamic_cast<engine::Tilemap*>(component.get())) maps.push_back(map);
        for (const engine::GameObject* child : object.Children()) self(self, *child);
    };
    visit(visit, chunk);
    return maps;
}

void CameraFollow::CollectGroundMaps(const std::vector<engine::GameObject*>& chunks) {
    // A chunk seen before keeps its maps and what was worked out from them: searching a chunk's
    // objects and finding a map's lowest surface cost more than a frame has to spare, and the
    // course changes by one chunk at a time.
    const std::vector<engine::Ref<engine::GameObject>> seen = std::move(chunks_);
    std::vector<GroundMap> known = std::move(groundMaps_);
    chunks_.assign(chunks.begin(), chunks.end());
    groundMaps_.clear();
    for (engine::GameObject* chunk : chunks) {
        const bool wasSeen = std::any_of(
            seen.begin(), seen.end(), [chunk](const engine::Ref<engine::GameObject>& s) { return s.Get() == chunk; });
        if (wasSeen) {
            for (GroundMap& ground : known)
                if (ground.chunk.Get() == chunk) groundMaps_.push_back(std::move(ground));
            continue;
        }
        for (engine::Tilemap* map : GroundMapsIn(*chunk)) {
            GroundMap ground;
            ground.map = map;
            ground.chunk = *chunk;
            ground.revision = map->Revision();
            ground.bounds = map->WorldBounds();
            ground.lowest = map->LowestSurface();
            groundMaps_.push_back(std::move(ground));
        }
    }
}

std::optional<float> CameraFollow::SurfaceUnder(const Grounds& grounds, engine::Vec2 feet) {
    std::optional<float> best;
    for (const GroundMap& ground : grounds) {
        if (!ground.map || !ground.map->IsActiveAndEnabled() || !OverlapsAcross(ground.bounds, feet.x, feet.x))
            continue;
        const std::optional<float> top = ground.map->SurfaceBelow({feet.x, feet.y + kFeetSlack});
        if (top && (!best || *top > *best)) best = top;
    }
    return best;
}

std::optional<float> CameraFollow::LowestGroundBetween(const Grounds& grounds, float left, float right) {
    std::optional<float> lowest;
    for (const GroundMap& ground : grounds) {
        if (!ground.map || !ground.map->IsActiveAndEnabled() || !ground.lowest ||
            !OverlapsAcross(ground.bounds, left, right))
            continue;
        if (!lowest || *ground.lowest < *lowest) lowest = ground.lowest;
    }
    return lowest;
}

}  // namespace game
