#include "scene/content/AccessContent.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"

namespace scene {

namespace {

// A scan faster than a fifth of a second cannot be followed, one slower than ten seconds is a wait.
constexpr double kFewestSeconds = 0.2;
constexpr double kMostSeconds = 10.0;
// The page's one button walks the choices: a handful, not a list to wait through.
constexpr size_t kMostChoices = 8;

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }

}  // namespace

AccessContent AccessContent::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    const std::filesystem::path file = contentDir / "access.json";
    const std::optional<std::string> text = engine::ReadContentFile(file, errors);
    if (!text) return {};
    return Parse(*text, file.string(), errors);
}

AccessContent AccessContent::Parse(std::string_view text, const std::string& file,
                                   std::vector<engine::ContentError>& errors) {
    AccessContent defaults;
    auto content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return defaults;
    engine::ContentReader reader(*content, errors);
    const engine::JsonContent::Pointer root("");
    reader.RejectUnknownKeys(root, {"formatVersion", "note", "scanSeconds", "defaultScanSeconds"});
    reader.CheckFormatVersion(1);
    const engine::JsonContent::Pointer choicesAt("/scanSeconds");
    const nlohmann::json* choices = reader.RequireArray(choicesAt);
    const std::optional<double> chosen = reader.GetNumber(root, "defaultScanSeconds", kFewestSeconds, kMostSeconds);
    if (!choices || !chosen) return defaults;
    if (choices->empty() || choices->size() > kMostChoices) {
        reader.Error(choicesAt, "\"scanSeconds\" must list 1 to " + std::to_string(kMostChoices) + " intervals");
        return defaults;
    }
    AccessContent result;
    result.scanChoicesMs.clear();
    for (size_t i = 0; i < choices->size(); ++i) {
        const nlohmann::json& value = (*choices)[i];
        const bool inRange = value.is_number() && value.get<double>() >= kFewestSeconds &&
                             value.get<double>() <= kMostSeconds;
        const int ms = inRange ? Milliseconds(value.get<double>()) : 0;
        // The page shows an interval to a tenth of a second.
        const bool inTenths = inRange && ms % 100 == 0;
        if (!inRange || !inTenths || std::count(result.scanChoicesMs.begin(), result.scanChoicesMs.end(), ms)) {
            reader.Error(choicesAt / i, "each interval must be seconds from 0.2 to 10 in tenths, listed once");
            return defaults;
        }
        result.scanChoicesMs.push_back(ms);
    }
    result.defaultScanMs = Milliseconds(*chosen);
    if (!std::count(result.scanChoicesMs.begin(), result.scanChoicesMs.end(), result.defaultScanMs)) {
        reader.Error(root / "defaultScanSeconds", "\"defaultScanSeconds\" must be one of \"scanSeconds\"");
        return defaults;
    }
    return result;
}

}  // namespace scene
