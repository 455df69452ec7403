#pragma once
// Where a chunk of one theme follows a chunk of another, the course gets a piece between them: a
// strip of ground blending the one into the other and a signpost into the new theme, laid on the
// later chunk at its origin (the seam), so the piece goes when its chunk is taken down.

#include <vector>

#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class LevelManager;

/// Lays the pieces between chunks of different themes as the streamer places them.
class ThemeSeams : public engine::Component {
public:
    /// The name of the piece's object under its chunk.
    static constexpr const char* kSeamName = "Theme Seam";

    /// The streamer whose chunks are joined.
    engine::Ref<LevelManager> levels;
    /// The blended ground from one theme into another, indexed [from][to] by ThemeTall value.
    std::vector<std::vector<engine::SpritePtr>> grounds;
    /// The signpost greeting each theme, by ThemeTall value.
    std::vector<engine::SpritePtr> signs;
    /// How far into the new chunk the signpost stands.
    float signOffset = 0.0f;
    /// Sorting orders of the ground strip and the signpost, and the layer they sit on.
    int groundOrder = 0;
    int signOrder = 0;
    int layer = 0;

    /// Joins every chunk placed since the last look.
    void Update() override;
    /// Lays the piece on `chunk` when its theme differs from `previous`'s and none is laid yet.
    void Join(const engine::GameObject& previous, engine::GameObject& chunk);

private:
    /// How many chunks stood under the streamer's parent at the last look, and the newest of them.
    size_t seenCount_ = 0;
    engine::Ref<engine::GameObject> seenNewest_;
};

}  // namespace game
