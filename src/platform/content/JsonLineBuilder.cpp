/*
 * Parses JSON text in one pass, building the document and recording the line of each part as the
 * parser reports it. Run feeds the text through a Cursor that notes the last character read, and
 * CurrentLine turns that position into a line. Values go into the container on top of open_, with
 * key storing the name for the value that follows. An event that returns false stops the parse and
 * makes Run fail.
 */
#include "platform/content/JsonLineBuilder.h"

#include <algorithm>

namespace engine {
namespace {

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 2, column 1: why";
// the place is reported separately, so only the why is kept.
std::string ParseErrorReason(const std::string& what) {
    // The search starts at the column so that an earlier ": " is not taken; a message without that
    // mark is kept whole.
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The pointer text of a member or element under `parent`: "/" and the token, with "~" and "/"
// written as "~0" and "~1".
std::string ChildPointer(const std::string& parent, std::string_view token) {
    // The text must equal what json_pointer::to_string writes, because JsonContent::LineOf looks
    // lines up by it: key "a/b" under "/x" becomes "/x/a~1b".
    std::string pointer;
    pointer.reserve(parent.size() + token.size() + 1);
    pointer += parent;
    pointer += '/';
    for (const char c : token) {
        if (c == '~')
            pointer += "~0";
        else if (c == '/')
            pointer += "~1";
        else
            pointer += c;
    }
    return pointer;
}

}  // namespace

JsonLineBuilder::JsonLineBuilder(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {
    // The offsets come out ascending, which the binary search in CurrentLine needs.
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n') newlines_.push_back(i);
}

bool JsonLineBuilder::Run() {
    // The parser works on copies of the cursors, so they share one consumed_ that any copy
    // updates.
    Cursor first{text_.data(), &consumed_};
    Cursor last{text_.data() + text_.size(), &consumed_};
    return nlohmann::json::sax_parse(first, last, this);
}

int JsonLineBuilder::CurrentLine() const {
    if (consumed_ == nullptr) return 1;
    // A newline belongs to the line it ends: the parser reads one character past a number, and
    // that character is often the newline after it.
    const std::size_t offset = static_cast<std::size_t>(consumed_ - text_.data());
    return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin());
}

nlohmann::json* JsonLineBuilder::Place(nlohmann::json value, std::string* pointer) {
    if (open_.empty()) {
        root_ = std::move(value);
        lines_[""] = CurrentLine();
        if (pointer) pointer->clear();
        return &root_;
    }
    Open& parent = open_.back();
    if (parent.value->is_object()) {
        // The member's line was taken at its key.
        if (pointer) *pointer = ChildPointer(parent.pointer, pendingKey_);
        // A repeated key overwrites the earlier value, so the last one wins.
        nlohmann::json& slot = (*parent.value)[pendingKey_];
        slot = std::move(value);
        return &slot;
    }
    std::string element = ChildPointer(parent.pointer, std::to_string(parent.nextIndex++));
    lines_[element] = CurrentLine();
    if (pointer) *pointer = std::move(element);
    // Growing the list may move its elements, but the pointers in open_ stay good: a list gets a
    // new element only after its earlier child containers were closed and popped.
    parent.value->push_back(std::move(value));
    return &parent.value->back();
}

bool JsonLineBuilder::PlaceValue(nlohmann::json value) {
    Place(std::move(value), nullptr);
    return true;
}

bool JsonLineBuilder::OpenContainer(nlohmann::json empty) {
    // Tested before anything is placed: with 64 containers open, the 65th ends the parse and no
    // document results.
    if (open_.size() >= kDeepestNesting) {
        errors_.push_back(
            {file_, CurrentLine(), "nested deeper than " + std::to_string(kDeepestNesting) + " objects and arrays"});
        return false;
    }
    std::string pointer;
    // The empty container goes into the document first and is filled there through open_, so
    // closing it takes only a pop.
    nlohmann::json* placed = Place(std::move(empty), &pointer);
    open_.push_back({placed, std::move(pointer)});
    return true;
}

bool JsonLineBuilder::null() { return PlaceValue(nullptr); }
bool JsonLineBuilder::boolean(bool value) { return PlaceValue(value); }
bool JsonLineBuilder::number_integer(std::int64_t value) { return PlaceValue(value); }
// The value stays unsigned in the document, which is why ContentReader::GetInt tests for values
// past INT64_MAX.
bool JsonLineBuilder::number_unsigned(std::uint64_t value) { return PlaceValue(value); }
bool JsonLineBuilder::number_float(double value, const std::string&) { return PlaceValue(value); }
bool JsonLineBuilder::string(std::string& value) { return PlaceValue(std::move(value)); }
bool JsonLineBuilder::binary(nlohmann::json::binary_t& value) { return PlaceValue(nlohmann::json::binary(value)); }
bool JsonLineBuilder::start_object(std::size_t) { return OpenContainer(nlohmann::json::object()); }
bool JsonLineBuilder::start_array(std::size_t) { return OpenContainer(nlohmann::json::array()); }

bool JsonLineBuilder::end_object() {
    open_.pop_back();
    return true;
}

bool JsonLineBuilder::end_array() {
    open_.pop_back();
    return true;
}

bool JsonLineBuilder::key(std::string& name) {
    Open& parent = open_.back();
    const std::string pointer = ChildPointer(parent.pointer, name);
    const int line = CurrentLine();
    // The table keeps the first key's line, so a third copy is also reported against the first.
    if (parent.value->contains(name)) {
        errors_.push_back(
            {file_, line, "duplicate key \"" + name + "\" (first on line " + std::to_string(lines_[pointer]) + ")"});
    } else {
        lines_[pointer] = line;
    }
    pendingKey_ = std::move(name);
    return true;
}

bool JsonLineBuilder::parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
    // Duplicate keys found earlier stay in the list ahead of this error.
    errors_.push_back({file_, CurrentLine(), "invalid JSON: " + ParseErrorReason(error.what())});
    return false;
}

}  // namespace engine
