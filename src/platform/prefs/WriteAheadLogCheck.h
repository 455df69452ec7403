#pragma once
// Reads a save's write-ahead log the way SQLite's recovery reads it, before SQLite opens the save.
// Recovery replays the log's frames up to the first one whose salts or cumulative checksum are wrong
// and silently drops that frame and every later one, so one damaged byte can take back every save the
// log held, and the start would not know. This check tells which saves would be dropped.
//
// A process killed mid-write leaves frames of a transaction that never committed, or half a frame:
// SQLite drops those too, and rightly, so they are no damage. Which frames had committed comes from
// the log's index in `<name>-shm`, which a killed writer leaves behind with the count of frames it
// committed. Without a usable index (it is gone, or was caught being rewritten), frames of the log's
// current generation that follow the first broken one count as dropped saves: a kill leaves such a frame
// only where SQLite was rewriting a log from its start, between a frame's header and its page, which
// the index then tells apart.

#include <filesystem>
#include <string>

namespace engine {

/// Finds committed saves in a save's write-ahead log that SQLite would drop on its next open.
class WriteAheadLogCheck {
public:
    /// What the check found.
    struct Finding {
        /// Whether opening the save would drop frames of saves that had been committed.
        bool dropsSaves = false;
        /// What is wrong with the log, for the developer log ("frame 4 of 9 fails its checksum ...").
        std::string detail;
    };

    /// Inspects `<file>-wal` beside the save file, with `<file>-shm` when it is there. A missing or
    /// empty log drops nothing.
    static Finding Inspect(const std::filesystem::path& file);
};

}  // namespace engine
