#include "scene/content/AccessContent.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"

namespace scene {

namespace {

// Larger text is larger, and no more than twice the size: beyond that no screen could hold it.
constexpr double kLeastLargerText = 1.0;
constexpr double kMostLargerText = 2.0;
// A scan faster than a fifth of a second cannot be followed, one slower than ten seconds is a wait.
constexpr double kFewestScanSeconds = 0.2;
constexpr double kMostScanSeconds = 10.0;
// The page's one button walks the choices: a handful, not a list to wait through.
constexpr size_t kMostScanChoices = 8;

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }

// The scan's intervals; false (with the error reported) when they are not usable.
bool ReadScan(engine::ContentReader& reader, AccessContent& result) {
    const engine::JsonContent::Pointer root("");
    const engine::JsonContent::Pointer choicesAt("/scanSeconds");
    const nlohmann::json* choices = reader.RequireArray(choicesAt);
    const std::optional<double> chosen =
        reader.GetNumber(root, "defaultScanSeconds", kFewestScanSeconds, kMostScanSeconds);
    if (!choices || !chosen) return false;
    if (choices->empty() || choices->size() > kMostScanChoices) {
        reader.Error(choicesAt, "\"scanSeconds\" must list 1 to " + std::to_string(kMostScanChoices) + " intervals");
        return false;
    }
    std::vector<int> offered;
    for (size_t i = 0; i < choices->size(); ++i) {
        const nlohmann::json& value = (*choices)[i];
        const bool inRange = value.is_number() && value.get<double>() >= kFewestScanSeconds &&
                             value.get<double>() <= kMostScanSeconds;
        const int ms = inRange ? Milliseconds(value.get<double>()) : 0;
        // The page shows an interval to a tenth of a second.
        if (!inRange || ms % 100 != 0 || std::count(offered.begin(), offered.end(), ms)) {
            reader.Error(choicesAt / i, "each interval must be seconds from 0.2 to 10 in tenths, listed once");
            return false;
        }
        offered.push_back(ms);
    }
    if (!std::count(offered.begin(), offered.end(), Milliseconds(*chosen))) {
        reader.Error(root / "defaultScanSeconds", "\"defaultScanSeconds\" must be one of \"scanSeconds\"");
        return false;
    }
    result.scanChoicesMs = offered;
    result.defaultScanMs = Milliseconds(*chosen);
    return true;
}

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
    reader.RejectUnknownKeys(root,
                             {"formatVersion", "note", "largerText", "calmParallax", "scanSeconds", "defaultScanSeconds"});
    reader.CheckFormatVersion(1);
    if (const auto scale = reader.GetNumber(root, "largerText", kLeastLargerText, kMostLargerText))
        result.largerText = static_cast<float>(*scale);
    if (const auto share = reader.GetNumber(root, "calmParallax", 0.0, 1.0))
        result.calmParallax = static_cast<float>(*share);
    ReadScan(reader, result);
    return result;
}

}  // namespace scene
