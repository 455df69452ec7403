// The game's sounds, synthesised: short blips and chirps for the effects and a looping tune.

#include "game/presentation/NamedSounds.h"

#include "platform/audio/ClipSynth.h"

namespace game {

namespace {

using engine::ClipSynth;
using engine::Envelope;
using engine::Note;
using engine::Waveform;

using Samples = std::vector<float>;

const Envelope kBlip{0.002f, 0.04f, 0.5f, 0.05f};
const Envelope kSoft{0.01f, 0.08f, 0.6f, 0.1f};

Samples Button() { return ClipSynth::Shape(ClipSynth::Tone(Waveform::Square, 660.0f, 0.06f, 0.35f), kBlip); }

Samples Coin() { return ClipSynth::Melody({{988.0f, 0.06f}, {1319.0f, 0.14f}}, Waveform::Square, kBlip, 0.35f); }

Samples Countdown() {
    return ClipSynth::Melody({{440.0f, 0.15f},
                              {0.0f, 0.85f},
                              {440.0f, 0.15f},
                              {0.0f, 0.85f},
                              {440.0f, 0.15f},
                              {0.0f, 0.85f},
                              {880.0f, 0.3f}},
                             Waveform::Triangle, kSoft, 0.5f);
}

Samples Death() { return ClipSynth::Shape(ClipSynth::Sweep(Waveform::Square, 440.0f, 110.0f, 0.3f, 0.4f), kSoft); }

Samples GameOver() {
    return ClipSynth::Melody({{392.0f, 0.2f}, {330.0f, 0.2f}, {262.0f, 0.2f}, {196.0f, 0.5f}}, Waveform::Triangle,
                             kSoft, 0.5f);
}

Samples Jump() { return ClipSynth::Shape(ClipSynth::Sweep(Waveform::Square, 300.0f, 700.0f, 0.15f, 0.3f), kBlip); }

Samples Plop() {
    return ClipSynth::Shape(ClipSynth::Mix({ClipSynth::Sweep(Waveform::Sine, 600.0f, 150.0f, 0.25f, 0.6f),
                                            ClipSynth::Noise(0.08f, 7u, 0.15f)}),
                            kSoft);
}

Samples Shout() {
    return ClipSynth::Shape(ClipSynth::Mix({ClipSynth::Sweep(Waveform::Saw, 220.0f, 330.0f, 0.4f, 0.35f),
                                            ClipSynth::Sweep(Waveform::Saw, 223.0f, 333.0f, 0.4f, 0.25f)}),
                            kSoft);
}

Samples Land() {
    return ClipSynth::Shape(
        ClipSynth::Mix({ClipSynth::Tone(Waveform::Sine, 90.0f, 0.2f, 0.7f), ClipSynth::Noise(0.05f, 11u, 0.3f)}),
        kBlip);
}

Samples Shake() { return ClipSynth::Shape(ClipSynth::Noise(0.35f, 23u, 0.3f), kSoft); }

Samples Reward1() {
    return ClipSynth::Melody({{523.0f, 0.1f}, {659.0f, 0.1f}, {784.0f, 0.2f}}, Waveform::Square, kBlip, 0.3f);
}

Samples Reward2() {
    return ClipSynth::Melody({{784.0f, 0.1f}, {988.0f, 0.1f}, {1175.0f, 0.1f}, {1568.0f, 0.3f}}, Waveform::Square,
                             kBlip, 0.3f);
}

Samples Theme() {
    // C major bounce in MIDI notes, a bar of eighths repeated with a turn at the end.
    const int tune[] = {60, 64, 67, 72, 67, 64, 60, 64, 62, 65, 69, 74, 69, 65, 62, 67};
    std::vector<Note> notes;
    for (int midi : tune) notes.push_back({ClipSynth::MidiToHertz(midi), 0.18f});
    return ClipSynth::Melody(notes, Waveform::Triangle, kSoft, 0.3f);
}

struct Recipe {
    const char* name;
    Samples (*make)();
    float volume;
    bool loop;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"Button Sound", Button, 0.8f, false},       {"Coin Sound", Coin, 0.8f, false},
        {"Countdown Sound", Countdown, 1.0f, false}, {"Death Sound", Death, 1.0f, false},
        {"Game Over Sound", GameOver, 1.0f, false},  {"Jump Sound", Jump, 0.7f, false},
        {"Plop Sound", Plop, 1.0f, false},           {"Shout Sound", Shout, 1.0f, false},
        {"Land Sound", Land, 1.0f, false},           {"Shake Sound", Shake, 0.8f, false},
        {"Reward 1 Sound", Reward1, 1.0f, false},    {"Reward 2 Sound", Reward2, 1.0f, false},
        {"Theme Sound", Theme, 0.5f, true},
    };
    return recipes;
}

}  // namespace

const std::vector<const char*>& NamedSounds::Names() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> out;
        for (const Recipe& recipe : Recipes()) out.push_back(recipe.name);
        return out;
    }();
    return names;
}

std::vector<Sound> NamedSounds::MakeTable() {
    std::vector<Sound> table;
    for (const Recipe& recipe : Recipes()) {
        Sound entry;
        entry.name = recipe.name;
        entry.clip = ClipSynth::MakeClip(recipe.name, recipe.make());
        entry.volume = recipe.volume;
        entry.loop = recipe.loop;
        table.push_back(std::move(entry));
    }
    return table;
}

}  // namespace game
