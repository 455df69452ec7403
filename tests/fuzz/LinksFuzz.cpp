// The outside links' loader on arbitrary text: file:line errors and only plain https addresses.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/content/LinksContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "links.json";
    std::vector<engine::ContentError> errors;
    const scene::LinksContent links = scene::LinksContent::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    for (const std::string& url : links.Addresses())
        fuzz::Require(url.rfind("https://", 0) == 0 && url.find_first_of(" \t\"'`<>\\") == std::string::npos,
                      "a link is a plain https address");
    return 0;
}
