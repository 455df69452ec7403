/*
 * Sends lines to stderr as the flags allow, then hands them to Keep, which feeds the recent
 * history and the capture. Contains and Count search only the capture, so they miss lines written
 * while capturing was off.
 */
#include "platform/core/DebugLog.h"

#include <cstdio>

namespace engine {

void DebugLog::Write(const std::string& line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    Keep(line);
}

void DebugLog::Warn(const std::string& line) {
    if (echo_ || warningsToStderr_) std::fprintf(stderr, "%s\n", line.c_str());
    ++warningCount_;
    lastWarning_ = line;
    Keep(line);
}

void DebugLog::Keep(const std::string& line) {
    recent_.push_back(line);
    if (recent_.size() > kHistory) recent_.pop_front();
    if (captureAll_) captured_.push_back(line);
}

bool DebugLog::Contains(const std::string& text) const { return Count(text) > 0; }

std::size_t DebugLog::Count(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& l : captured_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
