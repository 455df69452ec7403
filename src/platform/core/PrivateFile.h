#pragma once
// Files the game writes when asked (a dump, a recording, a screenshot, a digest or a frame log) can hold
// the player's whole save and log: like the save itself, only their owner may read them, whatever the
// umask says.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {

/// Makes `path` a file only its owner can read and write, before a writer that opens it by name fills it:
/// a missing file is created empty with mode 0600, an existing regular file loses the rights of others;
/// anything else (a device, a pipe) is left as it is. Returns why the file cannot be made, or nothing.
std::optional<std::string> MakePrivateOutput(const std::filesystem::path& path);

/// Opens `path` for writing from its start as MakePrivateOutput leaves it; the stream is not open when
/// the file cannot be written (errno says why).
std::ofstream OpenPrivateOutput(const std::filesystem::path& path, std::ios::openmode mode = std::ios::out);

}  // namespace engine
