/*
 * Keeps a clip's samples and, for a deferred clip, makes them on demand behind a once-only gate in
 * Samples(). Peak() always goes through that gate, Duration() only when no length was given up
 * front.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace engine {

// The size is read before the move empties the vector because sampleCount_ is declared ahead of
// samples_ in the class.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)), rendered_(true) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, Renderer render)
    : name_(std::move(name)), sampleCount_(sampleCount), render_(std::move(render)), rendered_(false) {}

AudioClip::AudioClip(std::string name, Renderer render)
    : name_(std::move(name)), render_(std::move(render)), rendered_(false) {}

const std::vector<float>& AudioClip::Samples() const {
    if (rendered_.load(std::memory_order_acquire)) return samples_;
    std::call_once(made_, [this] {
        samples_ = render_();
        if (sampleCount_) samples_.resize(*sampleCount_, 0.0f);
        render_ = nullptr;
        // Set last, so a thread that sees true on the lock-free path also sees the finished
        // samples.
        rendered_.store(true, std::memory_order_release);
    });
    return samples_;
}

float AudioClip::Duration() const {
    const size_t count = sampleCount_ ? *sampleCount_ : Samples().size();
    return static_cast<float>(count) / kSampleRate;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace engine
