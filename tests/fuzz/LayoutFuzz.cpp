// The interface layout loader on arbitrary text: a layout, or file:line errors, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/scene/OperationRegistry.h"
#include "scene/ui/UILayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "ui/fuzz.json";
    // A few of the game's operations, so a button's call can be found or not.
    static const engine::OperationRegistry operations = [] {
        engine::OperationRegistry registry;
        for (const char* name : {"UIManager._ShowCanvas", "UIManager._HideCanvas", "GameManager._StartGame"})
            registry.Register(name, [](const std::string&) {});
        return registry;
    }();
    std::vector<engine::ContentError> errors;
    const std::optional<scene::UILayoutDef> layout = scene::UILayoutLoader::Parse(text, file, operations, errors);
    fuzz::RequireClearErrors(errors, file, text);
    if (layout) fuzz::Require(layout->file == file, "a layout knows its file");
    return 0;
}
