#pragma once
// Holds an ad listener until a callback is due. Listeners are usually game components: when the
// listener is also a scene Object it is watched through its life token, so a callback due after it
// was destroyed is skipped. Other listeners must outlive the calls they asked for.

#include <memory>

#include "platform/scene/Object.h"

namespace engine {

/// A listener pointer that reads null once its scene object is destroyed.
template <class Listener>
class ListenerRef {
public:
    /// No listener: callbacks are dropped.
    ListenerRef() = default;
    /// Watches a listener (null is allowed: callbacks are then dropped).
    explicit ListenerRef(Listener* listener) : listener_(listener) {
        if (auto* object = dynamic_cast<Object*>(listener)) life_ = object->LifeToken();
    }

    /// The listener, or nullptr when none was given or its object is gone.
    Listener* Get() const {
        if (life_ && !*life_) return nullptr;
        return listener_;
    }

private:
    Listener* listener_ = nullptr;
    std::shared_ptr<Object*> life_;
};

}  // namespace engine
