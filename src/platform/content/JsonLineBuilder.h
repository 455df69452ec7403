#pragma once
// Builds a JSON document through nlohmann's SAX interface while noting the line every object key
// and array element starts on. Used by JsonContent; not meant for other callers.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

/// SAX handler that assembles the document and a pointer-to-line table.
class JsonLineBuilder {
public:
    /// Walks the text for the parser and remembers the last character handed out.
    struct Cursor {
        using iterator_category = std::forward_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        /// The current character.
        reference operator*() const { return *at; }
        /// Hands out the current character and moves on.
        Cursor& operator++() {
            *consumed = at;
            ++at;
            return *this;
        }
        /// Post-increment form of the above.
        Cursor operator++(int) {
            Cursor before = *this;
            ++*this;
            return before;
        }
        /// Cursors are equal at the same place.
        bool operator==(const Cursor& other) const { return at == other.at; }

        /// Where the cursor is.
        const char* at = nullptr;
        /// Where the last handed-out character is kept.
        const char** consumed = nullptr;
    };

    /// A builder for text from the named file.
    JsonLineBuilder(std::string_view text, std::string file);

    /// Parses the whole text; false when it is not valid JSON (the error is the last of Errors()).
    bool Run();
    /// The document built.
    nlohmann::json& Root() { return root_; }
    /// The line of each part, keyed by JSON pointer text.
    std::unordered_map<std::string, int>& Lines() { return lines_; }
    /// The parse error or the duplicate keys found.
    const std::vector<ContentError>& Errors() const { return errors_; }

    /// SAX event: a null value.
    bool null();
    /// SAX event: true or false.
    bool boolean(bool value);
    /// SAX event: a negative or small integer.
    bool number_integer(std::int64_t value);
    /// SAX event: a large non-negative integer.
    bool number_unsigned(std::uint64_t value);
    /// SAX event: a number with a fraction or exponent.
    bool number_float(double value, const std::string& text);
    /// SAX event: a string value.
    bool string(std::string& value);
    /// SAX event: binary data (never produced from JSON text).
    bool binary(nlohmann::json::binary_t& value);
    /// SAX event: an object begins.
    bool start_object(std::size_t elements);
    /// SAX event: an object key.
    bool key(std::string& name);
    /// SAX event: an object ends.
    bool end_object();
    /// SAX event: an array begins.
    bool start_array(std::size_t elements);
    /// SAX event: an array ends.
    bool end_array();
    /// SAX event: the text is not valid JSON.
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& error);

    /// The deepest nesting of objects and arrays a content file may have; a deeper one is refused
    /// (no content file comes near it, and every level costs its own pointer text and line entry).
    static constexpr std::size_t kDeepestNesting = 64;

private:
    // An object or array being filled, with its JSON pointer text (kept as text: building a
    // json_pointer and writing it out for every element was most of the cost of reading content).
    struct Open {
        nlohmann::json* value;
        std::string pointer;
        std::size_t nextIndex = 0;
    };

    int CurrentLine() const;
    // Puts the value in its place; `pointer`, when given, receives the place's pointer text.
    nlohmann::json* Place(nlohmann::json value, std::string* pointer);
    bool PlaceValue(nlohmann::json value);
    bool OpenContainer(nlohmann::json empty);

    std::string_view text_;
    std::string file_;
    std::vector<std::size_t> newlines_;
    const char* consumed_ = nullptr;
    nlohmann::json root_;
    std::vector<Open> open_;
    std::string pendingKey_;
    std::unordered_map<std::string, int> lines_;
    std::vector<ContentError> errors_;
};

}  // namespace engine
