/*
 * Turns each failed requirement into a content error; the header's templated overloads all end
 * here.
 */
#include "scene/WiringCheck.h"

namespace scene {

void WiringCheck::Require(const char* field, bool wired) {
    if (!wired) errors_.push_back({where_, 0, std::string(field) + " is not wired"});
}

void WiringCheck::Report(std::string problem) { errors_.push_back({where_, 0, std::move(problem)}); }

}  // namespace scene
