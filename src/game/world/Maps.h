#pragma once
// The marker on a chunk template's root that the level streamer reads.

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace game {

/// Names the chunk that must follow this one.
class Maps : public engine::Component {
public:
    /// This chunk is always followed by its continuation chunk.
    bool hasContinuation = false;
    /// The continuation chunk; required when hasContinuation is set.
    const engine::Template* continuationMap = nullptr;
};

}  // namespace game
