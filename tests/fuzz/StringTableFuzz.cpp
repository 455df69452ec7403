// The string-table loader on arbitrary text: a usable locale or file:line errors, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/localization/StringTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "strings/en.json";
    const engine::StringTableLoader::FileResult result = engine::StringTableLoader::Parse(text, file, "en");
    fuzz::RequireClearErrors(result.errors, file, text);
    return 0;
}
