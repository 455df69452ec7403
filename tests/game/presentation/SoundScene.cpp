#include "SoundScene.h"

namespace sound_test {

namespace {

// Far more voice ids than the scene ever reserves, to look through all of them.
constexpr int kVoiceIdsToSearch = 512;

}  // namespace

int SoundScene::VoicesPlaying(const std::string& name) const {
    int count = 0;
    for (int voice = 0; voice < kVoiceIdsToSearch; ++voice) count += audio.ClipOn(voice) == name ? 1 : 0;
    return count;
}

}  // namespace sound_test
