// The collection book's loader on arbitrary text: file:line errors and animals on the roster, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/animals/AnimalNames.h"
#include "scene/book/BookContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "book.json";
    std::vector<engine::ContentError> errors;
    const scene::BookContent book = scene::BookContent::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    for (const int animal : book.developerSequence)
        fuzz::Require(animal >= 0 && animal <= scene::kAnimalCount, "the developer sequence names animals");
    return 0;
}
