// The animal roster loader on arbitrary text: every problem a file:line error, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/animals/AnimalNames.h"

// Parses the input as a roster, requires clear errors, then checks the type and group range of
// each entry the catalogue kept. The entries are checked even when errors were reported, so a
// partly bad roster must not let an out-of-range value through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "animals.json";
    std::vector<engine::ContentError> errors;
    const scene::AnimalCatalog catalog = scene::AnimalCatalog::Parse(text, file, errors);
    fuzz::RequireClearErrors(errors, file, text);
    for (const scene::AnimalDef& animal : catalog.Animals()) {
        fuzz::Require(animal.animalType >= 1 && animal.animalType <= scene::kAnimalCount,
                      "a read entry is on the roster");
        fuzz::Require(animal.animalGroup >= 0 && animal.animalGroup < scene::kAnimalGroupCount,
                      "a read entry has a group");
    }
    return 0;
}
