/*
 * Jobs wait in one queue under a mutex and are carried out one at a time by a thread that the
 * first job starts. A job with a maker writes a file, one without removes it. The thread takes the
 * front job, lets go of the lock while it works, then keeps any failure as a note and wakes those
 * who wait for the queue to drain. Destruction lets the queue run empty before joining.
 */
#include "platform/core/BackgroundFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/core/PrivateFile.h"

namespace engine {

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The thread leaves its loop only once the queue is empty. If no job was ever queued there is
    // no thread to join.
    if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::Write(std::filesystem::path path, std::string text) {
    WriteMade(std::move(path), [text = std::move(text)](std::string&) { return std::optional<std::string>(text); });
}

void BackgroundFileWriter::WriteMade(std::filesystem::path path, TextMaker make) {
    Enqueue({std::move(path), std::move(make)});
}

void BackgroundFileWriter::Remove(std::filesystem::path path) { Enqueue({std::move(path), {}}); }

void BackgroundFileWriter::Enqueue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the newest text of a file matters: an older one still waiting is never written.
        std::erase_if(jobs_, [&job](const Job& waiting) { return waiting.path == job.path; });
        // The new job goes to the back: with A and B waiting, another A leaves B, A. A removal
        // replaces a waiting write in the same way, and a write a waiting removal. A job already
        // being carried out is off the queue, so it finishes first.
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void BackgroundFileWriter::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The job in hand has left the queue, so an empty queue alone does not mean the work is done.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<std::string> BackgroundFileWriter::TakeNotes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(notes_, {});
}

void BackgroundFileWriter::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything asked for is done
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Makers and disk work run unlocked, so callers can queue more meanwhile. A maker must not
        // call Wait: busy_ stays true until it returns.
        lock.unlock();
        const std::string failure = Carry(job);
        lock.lock();
        busy_ = false;
        if (!failure.empty()) notes_.push_back(std::move(failure));
        idle_.notify_all();
    }
}

std::string BackgroundFileWriter::Carry(const Job& job) {
    std::error_code ec;
    if (!job.make) {
        // A file that is already gone gives false with no error, which counts as done.
        if (!std::filesystem::remove(job.path, ec) && ec)
            return "could not remove " + job.path.string() + ": " + ec.message();
        return {};
    }
    std::string why;
    const std::optional<std::string> text = job.make(why);
    if (!text) return "nothing written to " + job.path.string() + ": " + why;
    return WriteWhole(job.path, *text);
}

std::string BackgroundFileWriter::WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    temporary += ".writing";
    std::ofstream file = OpenPrivateOutput(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return "could not write " + temporary.string() + ": " + std::strerror(errno);
    file << text;
    // Closing flushes the buffered text, so a late write error shows in the stream before the old
    // file is replaced.
    file.close();
    std::error_code ec;
    if (!file) {
        std::filesystem::remove(temporary, ec);
        return "could not write " + temporary.string() + " (the disk may be full)";
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The reason is copied first because the clean-up below reuses ec.
        const std::string why = ec.message();
        std::filesystem::remove(temporary, ec);
        return "could not put " + path.string() + " in place: " + why;
    }
    return {};
}

}  // namespace engine
