#pragma once
// Every chunk of the content folder, loaded and checked together: each file on its own, then the
// links between them (continuations, names) and the chunks a course needs (start, end, levels).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/world/ChunkDef.h"

namespace scene {

/// The chunk files of one folder.
class ChunkLibrary {
public:
    /// The file extension of chunk files.
    static constexpr const char* kExtension = ".chunk";

    /// Loads every `*.chunk` file of a folder in file-name order; problems are appended to errors.
    static ChunkLibrary LoadDirectory(const std::filesystem::path& folder, std::vector<engine::ContentError>& errors);
    /// Builds a library from chunk texts (file name, text), in the given order, checking them together.
    static ChunkLibrary FromTexts(const std::vector<std::pair<std::string, std::string>>& files,
                                  std::vector<engine::ContentError>& errors, const std::string& where = "chunks");

    /// Every chunk that loaded, in file-name order.
    const std::vector<ChunkDef>& Chunks() const { return chunks_; }
    /// The chunk of that name, or nullptr.
    const ChunkDef* Find(const std::string& name) const;
    /// The chunks of one kind, in file-name order.
    std::vector<const ChunkDef*> OfKind(ChunkKind kind) const;

private:
    /// Reports a missing chunk of the kind, or each one past the first at its own line.
    void CheckOnlyOne(ChunkKind kind, const char* kindName, const std::string& where,
                      std::vector<engine::ContentError>& errors) const;
    /// Continuations that name no continuation chunk, and the chunks every course needs.
    void CheckLinks(const std::string& where, std::vector<engine::ContentError>& errors) const;

    std::vector<ChunkDef> chunks_;
};

}  // namespace scene
