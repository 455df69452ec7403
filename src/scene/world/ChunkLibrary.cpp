/*
 * Turns a folder, or a list of texts, into one set of chunks checked as a whole. LoadDirectory
 * gathers the files and hands their texts to FromTexts, which parses each one, drops those with
 * errors or a taken name, and then runs CheckLinks over what is left. Problems are appended to the
 * caller's list and loading goes on, so a library can come back with chunks missing; the error
 * list is what tells.
 */
#include "scene/world/ChunkLibrary.h"

#include <algorithm>

#include "platform/content/ContentFile.h"
#include "scene/world/ChunkParser.h"

namespace scene {

ChunkLibrary ChunkLibrary::LoadDirectory(const std::filesystem::path& folder,
                                         std::vector<engine::ContentError>& errors) {
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
        errors.push_back({folder.string(), 0, "the chunk folder is missing"});
        // Leaving here skips CheckLinks, so a missing folder gives one error and not three more
        // about missing kinds.
        return {};
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.is_regular_file() && entry.path().extension() == kExtension) paths.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the order of chunks_ repeatable, and with it
    // which of two files sharing a name keeps it.
    std::sort(paths.begin(), paths.end());

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& path : paths) {
        if (std::optional<std::string> text = engine::ReadContentFile(path, errors))
            files.emplace_back(path.string(), std::move(*text));
    }
    return FromTexts(files, errors, folder.string());
}

ChunkLibrary ChunkLibrary::FromTexts(const std::vector<std::pair<std::string, std::string>>& files,
                                     std::vector<engine::ContentError>& errors, const std::string& where) {
    ChunkLibrary library;
    for (const auto& [file, text] : files) {
        std::optional<ChunkDef> def = ChunkParser::Parse(text, file, errors);
        if (!def) continue;
        // The first file with a name wins, and the later one is left out, so Find has a single
        // answer.
        if (const ChunkDef* earlier = library.Find(def->name)) {
            errors.push_back({file, def->nameLine, "chunk name '" + def->name + "' is taken by " + earlier->file});
            continue;
        }
        library.chunks_.push_back(std::move(*def));
    }
    // Links wait until every text is parsed, because a chunk may name a continuation from a later
    // file. A rejected continuation chunk is absent here, so the level naming it is reported too.
    library.CheckLinks(where, errors);
    return library;
}

// The pointer leads into chunks_, so it holds only while that vector lives unchanged.
const ChunkDef* ChunkLibrary::Find(const std::string& name) const {
    for (const ChunkDef& def : chunks_)
        if (def.name == name) return &def;
    return nullptr;
}

std::vector<const ChunkDef*> ChunkLibrary::OfKind(ChunkKind kind) const {
    std::vector<const ChunkDef*> found;
    for (const ChunkDef& def : chunks_)
        if (def.kind == kind) found.push_back(&def);
    return found;
}

void ChunkLibrary::CheckOnlyOne(ChunkKind kind, const char* kindName, const std::string& where,
                                std::vector<engine::ContentError>& errors) const {
    const std::vector<const ChunkDef*> found = OfKind(kind);
    if (found.empty()) {
        errors.push_back({where, 0, std::string("needs exactly one chunk of kind ") + kindName + ", found 0"});
        return;
    }
    // Each extra one is named where it is, so the mistake can be found.
    for (std::size_t i = 1; i < found.size(); ++i)
        errors.push_back({found[i]->file, found[i]->nameLine,
                          std::string("needs exactly one chunk of kind ") + kindName + ", found " +
                              std::to_string(found.size()) + " (the first is " + found[0]->file + ")"});
}

void ChunkLibrary::CheckLinks(const std::string& where, std::vector<engine::ContentError>& errors) const {
    for (const ChunkDef& def : chunks_) {
        if (def.continuation.empty()) continue;
        const ChunkDef* next = Find(def.continuation);
        // A matching name is not enough: a level chunk of that name is refused as well.
        if (!next || next->kind != ChunkKind::Continuation)
            errors.push_back({def.file, def.continuationLine,
                              "unknown continuation '" + def.continuation +
                                  "' (no chunk of kind continuation has "
                                  "that name)"});
    }
    CheckOnlyOne(ChunkKind::Start, "start", where, errors);
    CheckOnlyOne(ChunkKind::End, "end", where, errors);
    if (OfKind(ChunkKind::Level).empty()) errors.push_back({where, 0, "needs at least one chunk of kind level"});
}

}  // namespace scene
