/*
 * Puts the game's clips in order of need and has a worker thread, started by the constructor, ask
 * each for its samples ahead of play.
 */
#include "app/SoundMaker.h"

#include "game/presentation/NamedSounds.h"

namespace app {

// The clips move into the worker's closure, so the thread does not depend on the constructor's
// parameter.
SoundMaker::SoundMaker(std::vector<engine::AudioClipPtr> clips)
    : worker_([clips = std::move(clips)](const std::stop_token& stop) {
          for (const engine::AudioClipPtr& clip : clips) {
              if (stop.stop_requested()) return;
              (void)clip->Samples();
          }
      }) {}

std::vector<engine::AudioClipPtr> SoundMaker::GameSounds() {
    std::vector<engine::AudioClipPtr> looped, once;
    for (const game::Sound& sound : game::NamedSounds::SharedTable()) (sound.loop ? looped : once).push_back(sound.clip);
    looped.insert(looped.end(), once.begin(), once.end());
    return looped;
}

}  // namespace app
