#pragma once
// Finds the laid-out elements a feature's code drives (its texts, images, panels), naming on the
// layouts' folder each one that is missing or of the wrong kind, so a broken layout is a content
// error rather than a feature that stays silent.

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/scene/GameObject.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

class LayoutParts {
public:
    /// `owner` names the feature in the messages ("the daily run").
    LayoutParts(const UIElementIndex& elements, std::string file, std::string owner,
                std::vector<engine::ContentError>& errors);

    /// The element of that name, or nullptr (reported).
    engine::GameObject* Element(const std::string& name);

    /// The element's component of type T ("a text", "an image" in `kind`), or nullptr (reported).
    template <class T>
    T* Part(const std::string& name, const char* kind) {
        engine::GameObject* element = Element(name);
        T* part = element ? element->GetComponent<T>() : nullptr;
        if (element && !part) Report("\"" + name + "\" of " + owner_ + " must be " + kind);
        return part;
    }

    /// Whether every element asked for was found as it should be.
    bool Complete() const { return complete_; }

private:
    void Report(std::string message);

    const UIElementIndex& elements_;
    std::string file_;
    std::string owner_;
    std::vector<engine::ContentError>& errors_;
    bool complete_ = true;
};

}  // namespace scene
