#pragma once
// The collection book's content (content/book.json): each group picker's title, colour and picture,
// and the four animals whose entries, pressed in order, open the developer panel.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/Math.h"

namespace scene {

/// One group picker of the book.
struct BookGroupDef {
    /// The group's value (0 to 9, or 10 for the favourites).
    int group = 0;
    /// The "String Table" entry of the group's title.
    int64_t titleEntry = 0;
    /// The frame's colour.
    engine::Color color;
    /// The animal whose picture stands for the group (an `Animal` value).
    int picture = 0;
};

/// The book's content, checked.
struct BookContent {
    /// The newest format this build reads.
    static constexpr int64_t kFormatVersion = 1;
    /// The file in the content folder.
    static constexpr const char* kFileName = "book.json";
    /// How many animals form the developer sequence.
    static constexpr std::size_t kSequenceLength = 4;

    /// The pickers in the order the book shows them: each of the eleven groups once.
    std::vector<BookGroupDef> groups;
    /// The developer sequence as `Animal` values.
    std::array<int, kSequenceLength> developerSequence{};

    /// Reads and checks the file; every problem goes to `errors` with its line.
    static BookContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads the text of a file named `file`, as Load does.
    static BookContent Parse(std::string_view text, const std::string& file, std::vector<engine::ContentError>& errors);
};

}  // namespace scene
