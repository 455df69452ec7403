#pragma once
// Everything one string-table file holds: the locale it translates into and its tables.

#include <map>
#include <string>

#include "platform/localization/StringTable.h"

namespace engine {

/// One loaded locale.
struct LocaleStrings {
    /// The locale code, also the file's name ("en", "de").
    std::string code;
    /// The name shown in the language picker ("Deutsch").
    std::string name;
    /// Position in the language picker (lower first).
    int order = 0;
    /// Tables by name ("String Table").
    std::map<std::string, StringTable> tables;
};

}  // namespace engine
