#pragma once
// Reads string-table files (content/strings/<code>.json) and checks them strictly: unknown keys,
// missing or mistyped fields, repeated ids or keys, and broken JSON are reported as file:line errors.
//
//   {"formatVersion": 1, "locale": "en", "name": "English", "order": 0,
//    "tables": {"String Table": [{"id": 1, "key": "Play", "text": "Play"}, ...]}}

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/localization/LocaleStrings.h"

namespace engine {

/// Loads and validates string tables.
class StringTableLoader {
public:
    /// The only file layout version understood.
    static constexpr int kFormatVersion = 1;

    /// One file's locale and what is wrong with it (the locale is usable only without errors).
    struct FileResult {
        /// What was read.
        LocaleStrings locale;
        /// Everything wrong with the file.
        std::vector<ContentError> errors;
        /// True when the file had no errors.
        bool Ok() const { return errors.empty(); }
    };
    /// The good locales of a folder, ordered by their order then code, and every error found.
    struct FolderResult {
        /// The locales whose files had no errors.
        std::vector<LocaleStrings> locales;
        /// Every error of every file, files in name order.
        std::vector<ContentError> errors;
    };

    /// Checks a file's text; fileName labels the errors; a non-empty expectedCode must match "locale".
    static FileResult Parse(std::string_view text, const std::string& fileName, const std::string& expectedCode = {});
    /// Reads and checks one file; its name without ".json" must be its locale code.
    static FileResult LoadFile(const std::filesystem::path& path);
    /// Reads every .json file of a folder.
    static FolderResult LoadFolder(const std::filesystem::path& folder);
    /// Every entry of the base locale (the first, English) that another locale lacks, one error each,
    /// named by the lacking locale's file in `folder`. Such an entry shows the base locale's text.
    static std::vector<ContentError> MissingEntries(const std::vector<LocaleStrings>& locales,
                                                    const std::filesystem::path& folder);
};

}  // namespace engine
