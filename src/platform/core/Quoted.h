#pragma once
// Names in messages: the text in double quotes, as content errors and script errors show keys,
// values, file names and command words.

#include <string>
#include <string_view>

namespace engine {

/// The text in double quotes.
std::string Quoted(std::string_view text);

}  // namespace engine
