#pragma once
// A sound held in memory: mono float samples at a fixed rate, made in code by ClipSynth. A clip may
// be made on first use instead: the theme's length is known up front, so a run without an audio
// device, which only needs clip lengths, never pays for making its samples; an effect is made the
// first time its samples or its length are asked for, so nothing is synthesised before the first
// frame. Making is thread-safe, so a worker can make the clips ahead of the frames that play them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A named mono sound, samples from -1 to 1 at kSampleRate.
class AudioClip {
public:
    /// Samples per second of every clip.
    static constexpr int kSampleRate = 44100;
    /// Makes a deferred clip's samples.
    using Renderer = std::function<std::vector<float>()>;

    /// Wraps samples under a name (the play records report the name).
    AudioClip(std::string name, std::vector<float> samples);
    /// A clip of sampleCount samples made by render when they are first read; the result is cut or
    /// padded with silence to sampleCount, so the length never changes once known.
    AudioClip(std::string name, size_t sampleCount, Renderer render);
    /// A clip made by render when its samples or its length are first asked for; it is as long as
    /// render makes it.
    AudioClip(std::string name, Renderer render);

    /// The clip's name.
    const std::string& Name() const { return name_; }
    /// The samples, mono, at kSampleRate (made now if deferred; a caller on another thread making
    /// them at the same time is waited for).
    const std::vector<float>& Samples() const;
    /// Length in seconds: known without making the samples when the clip was given a length.
    float Duration() const;
    /// The largest absolute sample value.
    float Peak() const;
    /// True once the samples exist (always for a clip made from samples).
    bool Rendered() const { return rendered_.load(std::memory_order_acquire); }

private:
    std::string name_;
    // Empty until made for a clip whose length only its samples tell.
    std::optional<size_t> sampleCount_;
    mutable Renderer render_;
    mutable std::vector<float> samples_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> rendered_;
};

/// Clips are shared between the sources that play them and the mixer's cache.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
