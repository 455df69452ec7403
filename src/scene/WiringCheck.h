#pragma once
// The scene builder's own check of its wiring: every manager, template and marker a component
// needs is named, and each one left unset becomes a content error, so a missing wire fails
// `--check-content` and stops the game at start instead of turning into silence at play.

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/scene/Ref.h"

namespace scene {

/// Collects the wires left unset, each as "Owner.field is not wired".
class WiringCheck {
public:
    /// `where` names the place errors point at (the builder has no content line for code wiring).
    explicit WiringCheck(std::string where) : where_(std::move(where)) {}

    /// A reference to a component or object must be set.
    template <class T>
    void Require(const char* field, const engine::Ref<T>& ref) {
        Require(field, static_cast<bool>(ref));
    }
    /// A pointer (a template, a manager) must be set.
    template <class T>
    void Require(const char* field, const T* pointer) {
        Require(field, pointer != nullptr);
    }
    /// A list (chunk templates, sounds) must hold something.
    template <class T>
    void RequireSome(const char* field, const std::vector<T>& list) {
        Require(field, !list.empty());
    }
    /// The wire named `field` is set when `wired` is true.
    void Require(const char* field, bool wired);
    /// Reports a wire that is set but wrong, in its own words.
    void Report(std::string problem);

    /// Every wire left unset, in the order they were checked.
    const std::vector<engine::ContentError>& Errors() const { return errors_; }

private:
    std::string where_;
    std::vector<engine::ContentError> errors_;
};

}  // namespace scene
