/*
 * Resolves the regular and bold font files once and hands out the stored paths from then on. The
 * first Find runs LookupBoth, which loads one fontconfig configuration, asks it for each face
 * through AskFontconfig, and turns to the fixed path when the answer is not a regular file.
 * MatchedFile refuses substitute families, so a face ends up with an empty path rather than
 * another font.
 */
#include "platform/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace engine {
namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string MatchedFile(FcPattern* match) {
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    // fontconfig always answers with something; only a real DejaVu Sans will do.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) return {};
    // The comparison is exact, so "DejaVu Sans Mono" is refused as well.
    if (std::string(reinterpret_cast<const char*>(family)) != kFamily) return {};
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return {};
    // Copied into a string because the match owns these characters and AskFontconfig destroys it
    // next.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

const std::string& FontLocator::Find(bool bold) {
    static const std::array<std::string, 2> faces = LookupBoth();
    return faces[bold ? 1 : 0];
}

std::array<std::string, 2> FontLocator::LookupBoth() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::array<std::string, 2> faces;
    for (const bool bold : {false, true}) {
        std::string path = config ? AskFontconfig(config, bold) : std::string{};
        // A failed configuration load, a refused family and a stale path all land here.
        if (!IsFile(path)) path = bold ? kBoldPath : kRegularPath;
        faces[bold ? 1 : 0] = IsFile(path) ? path : std::string{};
    }
    if (config) FcConfigDestroy(config);
    return faces;
}

std::string FontLocator::AskFontconfig(FcConfig* config, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch, which expects a pattern already completed by
    // the configuration's rules and the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path = match ? MatchedFile(match) : std::string{};
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace engine
