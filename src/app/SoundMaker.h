#pragma once
// The game's sounds made on a worker thread while the window opens and the scene is built: the
// theme first, which the first frame starts when music is on (making it on the frame's thread held
// the first picture back), then each effect before a frame plays it. A clip asked for while the
// worker makes it is waited for, so every clip is the same whoever makes it.

#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace app {

/// Makes clips ahead of play, in the order given; stops after the clip in hand when destroyed.
class SoundMaker {
public:
    explicit SoundMaker(std::vector<engine::AudioClipPtr> clips);
    /// The game's own table: looped clips (the theme) first, then the rest in table order.
    static std::vector<engine::AudioClipPtr> GameSounds();

private:
    std::jthread worker_;
};

}  // namespace app
