#include "platform/core/Quoted.h"

namespace engine {

std::string Quoted(std::string_view text) {
    // Appended rather than "\"" + std::string(text): GCC 12's optimiser warns falsely (-Wrestrict)
    // about the insert that operator+ does when a literal comes before a temporary string.
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

}  // namespace engine
