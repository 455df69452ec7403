#pragma once
// The scene side of the developer tools: the level picker's button template, and the drifting
// pattern behind the developer panel and the level picker.

#include "platform/scene/Template.h"

namespace scene {

class UIArt;
class UIElementIndex;

/// Builds the developer panel's and the level picker's pieces that layouts cannot describe.
class DeveloperScreens {
public:
    /// Names of the patterned backgrounds that drift diagonally.
    static constexpr const char* kPatterns[] = {"devPattern", "levelPickerPattern"};

    /// One level picker button: a numbered box whose press starts the test of its chunk.
    static engine::Template PickerButtonTemplate(UIArt& art);
    /// Sets the patterned backgrounds drifting.
    static void StartPatterns(const UIElementIndex& elements);
};

}  // namespace scene
