#pragma once
// Finds the font files text is drawn with: DejaVu Sans through fontconfig, else its usual path.

#include <array>
#include <string>

using FcConfig = struct _FcConfig;

namespace engine {

/// Looks up the game's font faces once per process.
class FontLocator {
public:
    /// Path of DejaVu Sans (Bold when asked), or empty when neither fontconfig nor the usual path has it.
    static const std::string& Find(bool bold);

private:
    /// Both faces, regular first, from one load of fontconfig's configuration (the costly part).
    static std::array<std::string, 2> LookupBoth();
    static std::string AskFontconfig(FcConfig* config, bool bold);
};

}  // namespace engine
