#pragma once
// The one debug log sink: every line is kept in a short history that tests and the simulator's dump
// read; diagnostics also go to stderr when echoing, warnings and errors always do.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Collects diagnostic lines; holds the most recent ones for the dump and for tests.
class DebugLog {
public:
    /// How many recent lines are kept.
    static constexpr std::size_t kHistory = 200;

    /// Writes one diagnostic line (a multi-line text is kept as one entry); printed only when echoing.
    void Write(const std::string& line);
    /// Writes a warning or error: kept like any line and always printed to stderr, echoing or not, so a
    /// failure is never silent in a window or headless.
    void Warn(const std::string& line);
    /// How many warnings were written since start, and the last of them (long runs check these).
    std::size_t WarningCount() const { return warningCount_; }
    const std::string& LastWarning() const { return lastWarning_; }
    /// Whether diagnostic lines are also printed to stderr (warnings always are).
    void SetEcho(bool echo) { echo_ = echo; }
    /// Whether warnings are printed to stderr (tests that provoke hundreds of them turn this off).
    void SetWarningsToStderr(bool on) { warningsToStderr_ = on; }
    /// The most recent lines, oldest first.
    std::vector<std::string> Recent() const { return {recent_.begin(), recent_.end()}; }
    /// Puts back a recent history that was kept elsewhere (a replay shows its recording's start).
    void RestoreRecent(const std::vector<std::string>& lines) { recent_.assign(lines.begin(), lines.end()); }
    /// Every line written since start or the last ClearCapture, for tests.
    const std::vector<std::string>& Captured() const { return captured_; }
    /// Forgets the captured lines.
    void ClearCapture() { captured_.clear(); }
    /// True when some captured line contains the text.
    bool Contains(const std::string& text) const;
    /// How many captured lines contain the text.
    std::size_t Count(const std::string& text) const;
    /// Whether every line is captured (tests) or only the recent history is kept (long runs).
    void SetCaptureAll(bool all) { captureAll_ = all; }

private:
    void Keep(const std::string& line);

    bool echo_ = false;
    bool warningsToStderr_ = true;
    bool captureAll_ = true;
    std::deque<std::string> recent_;
    std::vector<std::string> captured_;
    std::size_t warningCount_ = 0;
    std::string lastWarning_;
};

}  // namespace engine
