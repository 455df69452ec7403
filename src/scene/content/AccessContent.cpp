#include "scene/content/AccessContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"

namespace scene {

namespace {

// Larger text is larger, and no more than twice the size: beyond that no screen could hold it.
constexpr double kLeastLargerText = 1.0;
constexpr double kMostLargerText = 2.0;

}  // namespace

AccessContent AccessContent::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    const std::filesystem::path file = contentDir / "access.json";
    const std::optional<std::string> text = engine::ReadContentFile(file, errors);
    if (!text) return {};
    return Parse(*text, file.string(), errors);
}

AccessContent AccessContent::Parse(std::string_view text, const std::string& file,
                                   std::vector<engine::ContentError>& errors) {
    AccessContent result;
    auto content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return result;
    engine::ContentReader reader(*content, errors);
    const engine::JsonContent::Pointer root("");
    reader.RejectUnknownKeys(root, {"formatVersion", "note", "largerText", "calmParallax"});
    reader.CheckFormatVersion(1);
    if (const auto scale = reader.GetNumber(root, "largerText", kLeastLargerText, kMostLargerText))
        result.largerText = static_cast<float>(*scale);
    if (const auto share = reader.GetNumber(root, "calmParallax", 0.0, 1.0))
        result.calmParallax = static_cast<float>(*share);
    return result;
}

}  // namespace scene
