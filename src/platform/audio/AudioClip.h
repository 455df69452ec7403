#pragma once
// A sound held in memory: mono float samples at a fixed rate, made in code by ClipSynth.

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named mono sound, samples from -1 to 1 at kSampleRate.
class AudioClip {
public:
    /// Samples per second of every clip.
    static constexpr int kSampleRate = 44100;

    /// Wraps samples under a name (the play records report the name).
    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    /// The clip's name.
    const std::string& Name() const { return name_; }
    /// The samples, mono, at kSampleRate.
    const std::vector<float>& Samples() const { return samples_; }
    /// Length in seconds.
    float Duration() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    /// The largest absolute sample value.
    float Peak() const;

private:
    std::string name_;
    std::vector<float> samples_;
};

/// Clips are shared between the sources that play them and the mixer's cache.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
