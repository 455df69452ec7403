// The chunk loader on arbitrary text: a chunk, or file:line errors, never both and never neither.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/world/ChunkParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "chunks/fuzz.chunk";
    std::vector<engine::ContentError> errors;
    const std::optional<scene::ChunkDef> chunk = scene::ChunkParser::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    fuzz::Require(chunk.has_value() == errors.empty(), "a chunk is refused exactly when something is wrong");
    if (chunk) fuzz::Require(chunk->Width() > 0 && chunk->Height() > 0, "a good chunk has cells");
    return 0;
}
