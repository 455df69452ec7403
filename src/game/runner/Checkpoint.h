#pragma once
// A checkpoint on a chunk: records where a continued run restarts; the end checkpoint of a test level
// ends the test run.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A checkpoint's trigger zone.
class Checkpoint : public engine::Component {
public:
    /// The end checkpoint of a test level.
    bool isEnd = false;

    /// Records this checkpoint, or ends the run at the end checkpoint.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
