#pragma once
// Reading a whole file, but never more than a reader takes: a device that never ends (/dev/zero),
// a FIFO fed forever or a file far too large stops the read one byte past the cap, so what it
// costs is bounded by the cap, not by the file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a file of at most `mostBytes`; nothing, with the reason in `error`, when it cannot be
/// read ("cannot read the file: ...") or is larger ("the file is larger than N MiB, the most WHAT may
/// be"). `what` names the kind of file ("a script").
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t mostBytes, const char* what,
                                           std::string& error);

/// A byte count as a reader's cap is spoken of: "4 MiB", or bytes when it is not whole mebibytes.
std::string ByteSizeText(std::size_t bytes);

}  // namespace engine
