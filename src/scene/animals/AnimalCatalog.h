#pragma once
// The roster as content describes it (content/animals.json): 86 entries in animal value order, each
// with its group, price, runner values, goods and look. Loaded once and checked as a whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/animals/AnimalDef.h"

namespace engine {
class JsonContent;
}  // namespace engine

namespace scene {

/// Every animal of the roster, in roster order.
class AnimalCatalog {
public:
    /// The newest format version this build reads.
    static constexpr int kFormatVersion = 1;
    /// The file name inside the content folder.
    static constexpr const char* kFileName = "animals.json";

    /// Loads content/animals.json; problems (file:line) are appended to errors.
    static AnimalCatalog Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads a document's text as if it came from the named file.
    static AnimalCatalog Parse(std::string_view text, const std::string& fileName,
                               std::vector<engine::ContentError>& errors);

    /// The entries that read cleanly, in file order (all 86 in roster order when there was no error).
    const std::vector<AnimalDef>& Animals() const { return animals_; }
    /// The entry of an animal value name ("BearGrizzly"), or nullptr.
    const AnimalDef* Find(std::string_view animalType) const;
    /// Mass (kg) of a runner body that the jump impulses are tuned for.
    float RunnerMass() const { return runnerMass_; }

private:
    void ReadEntries(const engine::JsonContent& content, std::vector<engine::ContentError>& errors);
    void CheckRoster(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) const;
    void ReadDocument(const engine::JsonContent& content, std::vector<engine::ContentError>& errors);

    std::vector<AnimalDef> animals_;
    float runnerMass_ = 1.0f;
};

}  // namespace scene
