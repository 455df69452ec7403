#include "platform/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> MakePrivateOutput(const std::filesystem::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return std::nullopt;
    // No O_TRUNC: the writer empties the file when it opens it, and a failed check must not.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return std::strerror(errno);
    struct stat made {};
    if (::fstat(fd, &made) == 0 && (made.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        (void)::fchmod(fd, made.st_mode & ~(S_IRWXG | S_IRWXO));
    ::close(fd);
    return std::nullopt;
}

std::ofstream OpenPrivateOutput(const std::filesystem::path& path, std::ios::openmode mode) {
    // A file that cannot be made is not opened either; the stream's failure says so.
    (void)MakePrivateOutput(path);
    return std::ofstream(path, mode | std::ios::out | std::ios::trunc);
}

}  // namespace engine
