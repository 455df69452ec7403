#pragma once
// Finds the font files text is drawn with: DejaVu Sans through fontconfig, else its usual path.

#include <string>

namespace engine {

/// Looks up the game's font faces once per process.
class FontLocator {
public:
    /// Path of DejaVu Sans (Bold when asked), or empty when neither fontconfig nor the usual path has it.
    static const std::string& Find(bool bold);

private:
    static std::string Lookup(bool bold);
    static std::string AskFontconfig(bool bold);
};

}  // namespace engine
