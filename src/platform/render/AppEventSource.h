#pragma once
// Where a frame's window events come from: the window's event pump, a session recorder around it,
// or a replay giving back what was recorded.

#include <vector>

#include "platform/render/AppEvent.h"

namespace engine {

/// Hands over the lifecycle events of a frame (and writes its input on the way).
class AppEventSource {
public:
    virtual ~AppEventSource() = default;
    /// Handles every event due now; returns the lifecycle changes.
    virtual std::vector<AppEvent> Poll() = 0;
};

}  // namespace engine
