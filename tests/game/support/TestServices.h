#pragma once
// The services a game test scene runs with: its own log, an in-memory store and the silent audio
// backend the fixture owns; the scene makes the rest (random source, clock, input).

#include "platform/scene/Services.h"

namespace game_test {

/// Services pointing at the fixture's log, store and audio.
inline engine::Services MakeServices(engine::DebugLog& log, engine::PreferencesStore& prefs,
                                     engine::AudioService& audio) {
    engine::Services services;
    services.log = &log;
    services.prefs = &prefs;
    services.audio = &audio;
    return services;
}

}  // namespace game_test
