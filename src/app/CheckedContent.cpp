/*
 * Builds one line of text from everything a content check's outcome depends on, and keeps such
 * lines in a small cache file. Key joins the folder, the digest of its files, the build id found
 * in the program's own ELF notes and the font's identity. A caller asks Holds before a check and
 * calls Remember after a pass. The class keeps nothing in memory: the file is its only state, and
 * each call reads it afresh.
 */
#include "app/CheckedContent.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/ContentVersion.h"
#include "platform/render/TextFit.h"

namespace app {

namespace {

// A key is one line of the file: its parts (the folder, the content's digest, the build id, the
// font's identity, which has lines of its own) are joined with tabs.
std::string OneLine(std::string text) {
    // Holds compares whole lines, so a newline left inside a key would split it and it would never
    // match.
    for (char& c : text)
        if (c == '\n') c = '\t';
    return text;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    // The size is tested after the read: with 16 lines kept, a 17th is read and dropped. A missing
    // file gives no lines.
    for (std::string line; std::getline(in, line) && lines.size() < CheckedContent::kMostRemembered;)
        lines.push_back(line);
    return lines;
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
    std::string text;
    char two[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        text += two;
    }
    return text;
}

// The build id note among the main program's notes.
int FindBuildId(dl_phdr_info* info, std::size_t, void* found) {
    auto& id = *static_cast<std::string*>(found);
    for (int i = 0; i < info->dlpi_phnum && id.empty(); ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        // Addresses in the headers are relative to where the program was loaded, so the load
        // address is added.
        const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
        const unsigned char* end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const unsigned char* name = at + sizeof(ElfW(Nhdr));
            // Name and descriptor are each padded to 4 bytes: a size of 4 stays 4, a size of 5
            // takes 8.
            const unsigned char* desc = name + ((note->n_namesz + 3) & ~3u);
            // The name size of 4 counts the closing zero of "GNU"; the three letters are compared.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::string(reinterpret_cast<const char*>(name), 3) == "GNU")
                id = Hex(desc, note->n_descsz);
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    // A nonzero result ends the walk, so the ids of shared libraries are not looked at.
    return 1;  // the first object listed is the program itself
}

}  // namespace

std::string CheckedContent::ProgramBuildId() {
    std::string id;
    dl_iterate_phdr(FindBuildId, &id);
    return id;
}

std::optional<std::string> CheckedContent::Key(const std::string& contentDir) {
    const std::string build = ProgramBuildId();
    if (build.empty()) return std::nullopt;
    std::error_code error;
    // A relative path gives the same key from any working directory: "../content" from /a/b
    // becomes /a/content. Links are not resolved, so a link and its target have different keys.
    const std::string folder = std::filesystem::absolute(contentDir, error).lexically_normal().string();
    return OneLine(folder + '\n' + ContentVersion(contentDir) + '\n' + build + '\n' +
                   engine::TextFit::MeasuringIdentity());
}

std::filesystem::path CheckedContent::DefaultFile() {
    std::filesystem::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        cache = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        cache = std::filesystem::path(home) / ".cache";
    else
        return {};
    return cache / "critterdash" / "checked-content";
}

bool CheckedContent::Holds(const std::filesystem::path& file, const std::string& key) {
    for (const std::string& line : Lines(file))
        if (line == key) return true;
    return false;
}

void CheckedContent::Remember(const std::filesystem::path& file, const std::string& key) {
    std::vector<std::string> lines{key};
    // A key already stored moves to the front and no other is lost; a new key beside 16 stored
    // ones pushes out the last.
    for (std::string& line : Lines(file))
        if (line != key && lines.size() < kMostRemembered) lines.push_back(std::move(line));
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The process id keeps two starts from writing the same temporary file, and staying in the
    // same folder lets the rename replace the list in one step.
    const std::filesystem::path fresh = file.string() + "." + std::to_string(getpid());
    {
        std::ofstream out(fresh, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        // Output is buffered, so a full disk may show only at the flush; a file that could not be
        // opened fails here too.
        if (!out.flush()) {
            std::filesystem::remove(fresh, error);
            return;
        }
    }
    // A successful rename clears the error code, so what create_directories left in it does not
    // count below.
    std::filesystem::rename(fresh, file, error);
    if (error) std::filesystem::remove(fresh, error);
}

}  // namespace app
