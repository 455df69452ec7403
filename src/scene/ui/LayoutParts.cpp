/*
 * Looks elements up in the index and turns each failure into a content error that also clears the
 * completeness flag for good.
 */
#include "scene/ui/LayoutParts.h"

#include <utility>

namespace scene {

// The index and the error list are held by reference and must outlive this object.
LayoutParts::LayoutParts(const UIElementIndex& elements, std::string file, std::string owner,
                         std::vector<engine::ContentError>& errors)
    : elements_(elements), file_(std::move(file)), owner_(std::move(owner)), errors_(errors) {}

engine::GameObject* LayoutParts::Element(const std::string& name) {
    engine::GameObject* element = elements_.Find(name);
    if (!element) Report("no element \"" + name + "\" for " + owner_);
    return element;
}

void LayoutParts::Report(std::string message) {
    errors_.push_back({file_, 0, std::move(message)});
    complete_ = false;
}

}  // namespace scene
