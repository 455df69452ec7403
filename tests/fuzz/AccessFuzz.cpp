// The accessibility numbers' loader on arbitrary text: file:line errors, and only numbers the game
// can draw with.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/content/AccessContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "access.json";
    std::vector<engine::ContentError> errors;
    const scene::AccessContent access = scene::AccessContent::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    fuzz::Require(access.largerText >= 1.0f && access.largerText <= 2.0f, "larger text is from 1 to 2 times");
    fuzz::Require(access.calmParallax >= 0.0f && access.calmParallax <= 1.0f, "the calm share is from 0 to 1");
    return 0;
}
