// The stored date-time parser on arbitrary text: a date it accepts reads back as the same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "platform/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::DateTime> time = engine::DateTime::Parse(text);
    if (time) fuzz::Require(time->ToText() == text, "an accepted date-time writes back as it was read");
    return 0;
}
