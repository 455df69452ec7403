#pragma once
// The marker on a chunk template's root that the level streamer reads, with the chunk's theme.

#include "game/world/ThemeTall.h"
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
    /// The look the chunk is built in; the backdrop and the pieces between chunks follow it.
    ThemeTall theme = ThemeTall::Farmer;
};

}  // namespace game
