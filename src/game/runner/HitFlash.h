#pragma once
// The runner's flash after a hit that cost a heart: its picture blinks between a red tint and
// half see-through for as long as the heart-loss effect shows above its head, then looks as before.
// Purely a look: the runner can be hit again at any time.

#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"

namespace game {

/// Blinks the runner's picture for a moment after a hit.
class HitFlash : public engine::Component {
public:
    /// Seconds a flash lasts (the heart-loss effect's length).
    static constexpr float kSeconds = 0.6f;
    /// Seconds of each half of a blink: a blink lasts over a third of a second, so the runner flashes
    /// less than three times a second (a rate safe for players sensitive to flashing light).
    static constexpr float kBlinkSeconds = 0.17f;
    /// The tint of the blink's first half, and of its second (half see-through).
    static constexpr engine::Color kHitTint{1.0f, 0.35f, 0.35f, 1.0f};
    static constexpr engine::Color kFadedTint{1.0f, 1.0f, 1.0f, 0.35f};

    /// The picture that blinks; found on the runner's own object when unset.
    engine::Ref<engine::SpriteRenderer> body;

    /// Finds the picture.
    void Awake() override;
    /// Starts a flash, or starts it again from the beginning while one runs.
    void Flash();
    /// True while a flash runs.
    bool Flashing() const { return static_cast<bool>(running_); }

private:
    engine::Coroutine Blink();
    /// The tint the picture had before the flash, put back at its end.
    engine::Color restingTint_;
    engine::CoroutineId running_ = 0;
};

}  // namespace game
