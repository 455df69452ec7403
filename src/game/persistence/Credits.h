#pragma once
// One line of the credits list.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIText.h"

namespace game {

/// Shows one credited name.
class Credits : public engine::Component {
public:
    /// The text that shows the name.
    engine::Ref<engine::UIText> creditNameText;
};

}  // namespace game
