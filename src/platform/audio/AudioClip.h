#pragma once
// A sound held in memory: mono float samples at a fixed rate, made in code by ClipSynth. A long clip
// (the theme) may be rendered on first use instead: its length is known up front, so a run without
// an audio device, which only needs clip lengths, never pays for making its samples.

#include <functional>
#include <memory>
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
    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)) {}
    /// A clip of sampleCount samples made by render when they are first read; the result is cut or
    /// padded with silence to sampleCount, so the length never changes once known.
    AudioClip(std::string name, size_t sampleCount, Renderer render)
        : name_(std::move(name)), sampleCount_(sampleCount), render_(std::move(render)) {}

    /// The clip's name.
    const std::string& Name() const { return name_; }
    /// The samples, mono, at kSampleRate (rendered now if deferred).
    const std::vector<float>& Samples() const;
    /// Length in seconds, known without rendering.
    float Duration() const { return static_cast<float>(sampleCount_) / kSampleRate; }
    /// The largest absolute sample value.
    float Peak() const;
    /// True once the samples exist (always for a clip made from samples).
    bool Rendered() const { return !render_; }

private:
    std::string name_;
    size_t sampleCount_;
    // Filled on first read for a deferred clip; clips are only used on the main thread.
    mutable Renderer render_;
    mutable std::vector<float> samples_;
};

/// Clips are shared between the sources that play them and the mixer's cache.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
