#pragma once
// One named operation a button calls when clicked, with its argument.

#include <string>

namespace scene {

/// A call of a registered operation ("UIManager._ShowCanvas" with "canvasShop").
struct UICall {
    /// The operation's registered name.
    std::string operation;
    /// The text argument (empty when none).
    std::string argument;
    /// The line of the call in its layout file.
    int line = 0;
};

}  // namespace scene
