#pragma once
// Writes whole files on a thread of its own, so a frame never waits for the disk: each file is written
// to a temporary file beside it and renamed over it, owner-only, so a reader (or a crash) sees the old
// file or the new one, never a part. A failed write leaves the old file where it was; the failure is
// kept as a note for the caller's thread to log, as the log is not for two threads.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Writes files whole and atomically, off the calling thread.
class BackgroundFileWriter {
public:
    BackgroundFileWriter() = default;
    /// Writes what is still waiting, then stops the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    /// Makes a file's text; nothing, with the reason in its argument, when it cannot.
    using TextMaker = std::function<std::optional<std::string>(std::string& why)>;

    /// Has `text` written as `path` (a write still waiting for the same path is replaced); returns at once.
    void Write(std::filesystem::path path, std::string text);
    /// The same with a text `make` makes on the writer's thread; when it makes none, the file is left as
    /// it is and its reason is a note.
    void WriteMade(std::filesystem::path path, TextMaker make);
    /// Removes `path` once the writes asked for before are done; returns at once.
    void Remove(std::filesystem::path path);
    /// Waits until every write and removal asked for is done.
    void Wait();
    /// The failures since the last call, one line each.
    std::vector<std::string> TakeNotes();

    /// Writes `text` as `path` at once, on this thread: a temporary file beside it, 0600, renamed over it.
    /// Returns why it could not (the old file is then untouched), or an empty text.
    static std::string WriteWhole(const std::filesystem::path& path, const std::string& text);

private:
    struct Job {
        std::filesystem::path path;
        TextMaker make;  // empty: remove the file
    };
    void Enqueue(Job job);
    // Does one job; its failure, or an empty text.
    static std::string Carry(const Job& job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<std::string> notes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
