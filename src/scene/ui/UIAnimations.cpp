#include "scene/ui/UIAnimations.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"

namespace scene {

namespace {

using engine::Easing;
using engine::TweenLook;

// Seconds of each look; short enough to never hold a player up.
constexpr float kEnterSeconds = 0.3f;
constexpr float kExitSeconds = 0.22f;
constexpr float kPulseSeconds = 0.9f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kAppearSeconds = 0.35f;
constexpr float kBackdropInSeconds = 0.25f;
constexpr float kBackdropOutSeconds = 0.3f;
constexpr float kHeartBreakSeconds = 0.55f;
constexpr float kChangedSeconds = 0.2f;

void On(engine::Animator& animator, const char* from, const char* trigger, const char* to) {
    animator.AddTransition(from, to).OnTrigger(trigger);
}

void After(engine::Animator& animator, const char* from, const char* to) {
    animator.AddTransition(from, to).AfterExitTime();
}

void Popup(engine::Animator& a) {
    a.panelTween = true;
    a.AddState("Hidden", 0.0f);
    a.AddState("Enter", kEnterSeconds)
        .WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.85f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f);
    a.AddState("Exit", kExitSeconds).WithLook(TweenLook().Opacity(1.0f, 0.0f).Scale(1.0f, 0.92f).Ease(Easing::EaseIn));
    a.SetDefaultState("Hidden");
    On(a, "Hidden", "START", "Enter");
    On(a, "Exit", "START", "Enter");
    After(a, "Enter", "Shown");
    On(a, "Enter", "END", "Exit");
    On(a, "Shown", "END", "Exit");
    After(a, "Exit", "Hidden");
    On(a, "Shown", "START", "Shown");
    On(a, "Hidden", "END", "Hidden");
}

// A panel that opens and closes by its own triggers and takes presses only while open.
void TakesPressesWhileOpen(engine::Animator& a, const char* hidden, const char* opening) {
    engine::Ref<engine::Panel> panel(a.gameObject().GetComponent<engine::Panel>());
    a.OnStateEnter(hidden, [panel] {
        if (panel) panel->blocksInput = false;
    });
    a.OnStateEnter(opening, [panel] {
        if (panel) panel->blocksInput = true;
    });
}

// The prompt's breathing, on the pill that says "Tap to start" alone: only it changes on a still
// start screen, so the window redraws the pill and what lies above it, not the whole interface.
void PromptPulse(engine::Animator& a) {
    a.AddState("PulseUp", kPulseSeconds).WithLook(TweenLook().Opacity(0.6f, 1.0f).Ease(Easing::EaseInOut));
    a.AddState("PulseDown", kPulseSeconds).WithLook(TweenLook().Opacity(1.0f, 0.6f).Ease(Easing::EaseInOut));
    a.SetDefaultState("PulseDown");
    After(a, "PulseUp", "PulseDown");
    After(a, "PulseDown", "PulseUp");
}

// The whole start screen: it stays at full opacity while shown (the prompt pulses by itself),
// "VANISH" blows it away when a run starts, "START" brings it back at game over.
void StartPrompt(engine::Animator& a) {
    const TweenLook shown = TweenLook().Opacity(1.0f, 1.0f);
    a.AddState("PulseUp", kPulseSeconds).WithLook(shown);
    a.AddState("PulseDown", kPulseSeconds).WithLook(shown);
    a.AddState("Vanish", kVanishSeconds)
        .WithLook(TweenLook().Opacity(1.0f, 0.0f).Scale(1.0f, 1.15f).Ease(Easing::EaseIn));
    a.AddState("Hidden", 0.0f);
    a.AddState("Appear", kAppearSeconds)
        .WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.9f, 1.0f).Ease(Easing::EaseOut));
    a.SetDefaultState("PulseDown");
    After(a, "PulseUp", "PulseDown");
    After(a, "PulseDown", "PulseUp");
    After(a, "Appear", "PulseDown");
    for (const char* shown : {"PulseUp", "PulseDown", "Appear"}) On(a, shown, "VANISH", "Vanish");
    After(a, "Vanish", "Hidden");
    On(a, "Hidden", "START", "Appear");
    On(a, "Vanish", "START", "Appear");
    On(a, "Hidden", "VANISH", "Hidden");
    On(a, "PulseUp", "START", "PulseUp");
    On(a, "PulseDown", "START", "PulseDown");
    // A vanished prompt lets presses through to the game; a returning one takes them again.
    TakesPressesWhileOpen(a, "Hidden", "Appear");
}

void Silhouette(engine::Animator& a) {
    a.panelTween = true;
    // The hidden state holds the backdrop at nothing, so only its own animation ever shows it.
    a.AddState("Hidden", 0.1f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Show", kBackdropInSeconds).WithLook(TweenLook().Opacity(0.0f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f);
    a.AddState("Fade", kBackdropOutSeconds).WithLook(TweenLook().Opacity(1.0f, 0.0f).Ease(Easing::EaseIn));
    a.SetDefaultState("Hidden");
    On(a, "Hidden", "SHOW", "Show");
    On(a, "Fade", "SHOW", "Show");
    After(a, "Show", "Shown");
    On(a, "Show", "FADE", "Fade");
    On(a, "Shown", "FADE", "Fade");
    After(a, "Fade", "Hidden");
    On(a, "Shown", "SHOW", "Shown");
    On(a, "Hidden", "FADE", "Hidden");
}

void HeartBreak(engine::Animator& a) {
    // Held at nothing until a heart is lost; then the broken heart swells, drops and fades away.
    a.AddState("Hidden", 0.1f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Break", kHeartBreakSeconds)
        .WithLook(
            TweenLook().Opacity(1.0f, 0.0f).Scale(1.0f, 1.4f).Offset({0.0f, 0.0f}, {0.0f, 26.0f}).Ease(Easing::EaseIn));
    a.SetDefaultState("Hidden");
    // A second heart lost while the first still breaks starts the look again.
    a.AddAnyStateTransition("Break").OnTrigger("BREAK").canTransitionToSelf = true;
    After(a, "Break", "Hidden");
}

// The shop box display's beats, in seconds: the card comes in as the crate falls onto it, the
// crate shakes harder and harder, bursts (its lid flies off in a flash of rays), and the prize rises
// out of it with its name. The scene puts the box sounds on the display's states and sends its
// triggers on to the crate, lid, rays, prize and texts, whose own looks keep to these beats.
constexpr float kBoxDrop = 0.35f;
constexpr float kBoxShake = 0.9f;
constexpr float kBoxBurst = 0.3f;
constexpr float kBoxReveal = 0.45f;
constexpr int kBoxShakes = 8;

// A shop box display: "OPENED" plays the opening onto its reward, which stays until "CLOSE".
void ShopBox(engine::Animator& a) {
    a.AddState("Idle", 0.0f);
    a.AddState("Drop", kBoxDrop).WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.85f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shake", kBoxShake);
    a.AddState("Burst", kBoxBurst);
    a.AddState("Reveal", kBoxReveal);
    a.AddState("Reward", 0.0f);
    a.SetDefaultState("Idle");
    a.AddAnyStateTransition("Drop").OnTrigger("OPENED");
    After(a, "Drop", "Shake");
    After(a, "Shake", "Burst");
    After(a, "Burst", "Reveal");
    After(a, "Reveal", "Reward");
    On(a, "Reward", "CLOSE", "Idle");
    On(a, "Idle", "CLOSE", "Idle");
}

// A part of the box display: at rest in `rest` until "OPENED", back there on "CLOSE".
void BoxPart(engine::Animator& a, const char* rest, const char* first) {
    a.SetDefaultState(rest);
    a.AddAnyStateTransition(first).OnTrigger("OPENED").canTransitionToSelf = true;
    a.AddAnyStateTransition(rest).OnTrigger("CLOSE").canTransitionToSelf = true;
}

// The crate falls in, shakes from side to side a little more each time while it swells, and
// settles back as it bursts.
void BoxCrate(engine::Animator& a) {
    a.AddState("Rest", 0.0f).WithLook(TweenLook().Opacity(1.0f, 1.0f).Scale(1.0f, 1.0f).Offset({}, {}));
    a.AddState("Fall", kBoxDrop)
        .WithLook(TweenLook().Opacity(0.0f, 1.0f).Offset({0.0f, -220.0f}, {0.0f, 0.0f}).Ease(Easing::EaseIn));
    std::string previous = "Fall", side = "Shake";
    for (int i = 0; i < kBoxShakes; ++i) {
        const float from = i == 0 ? 0.0f : (i % 2 == 1 ? -1.0f : 1.0f) * (3.0f + 1.6f * static_cast<float>(i - 1));
        const float to = (i % 2 == 0 ? -1.0f : 1.0f) * (3.0f + 1.6f * static_cast<float>(i));
        const float grow = 0.1f / kBoxShakes;
        const std::string name = side + std::to_string(i);
        a.AddState(name, kBoxShake / kBoxShakes)
            .WithLook(TweenLook()
                          .Scale(1.0f + grow * static_cast<float>(i), 1.0f + grow * static_cast<float>(i + 1))
                          .Offset({from, 0.0f}, {to, 0.0f})
                          .Ease(Easing::EaseInOut));
        After(a, previous.c_str(), name.c_str());
        previous = name;
    }
    a.AddState("Pop", kBoxBurst).WithLook(TweenLook().Scale(1.1f, 1.0f).Offset({}, {}).Ease(Easing::EaseOut));
    After(a, previous.c_str(), "Pop");
    After(a, "Pop", "Rest");
    BoxPart(a, "Rest", "Fall");
}

// The lid rides on the crate until the burst, then flies off and fades.
void BoxLid(engine::Animator& a) {
    const TweenLook on = TweenLook().Opacity(1.0f, 1.0f).Scale(1.0f, 1.0f).Offset({}, {});
    a.AddState("On", 0.0f).WithLook(on);
    // A box opened again puts its lid back on at once, even if it was put away with the lid off.
    a.AddState("Wait", kBoxDrop + kBoxShake).WithLook(on);
    a.AddState("Fly", kBoxBurst + 0.1f)
        .WithLook(
            TweenLook().Opacity(1.0f, 0.0f).Scale(1.0f, 0.8f).Offset({}, {46.0f, -170.0f}).Ease(Easing::EaseOut));
    a.AddState("Off", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    After(a, "Wait", "Fly");
    After(a, "Fly", "Off");
    BoxPart(a, "On", "Wait");
}

// Rays flash out of the burst and then breathe behind the prize while the result is up.
void BoxRays(engine::Animator& a) {
    a.AddState("Hidden", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Wait", kBoxDrop + kBoxShake).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Flash", kBoxBurst).WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.2f, 1.3f).Ease(Easing::EaseOut));
    a.AddState("Settle", kBoxReveal).WithLook(TweenLook().Opacity(1.0f, 0.8f).Scale(1.3f, 1.0f).Ease(Easing::EaseInOut));
    a.AddState("Swell", 1.2f).WithLook(TweenLook().Opacity(0.8f, 0.8f).Scale(1.0f, 1.08f).Ease(Easing::EaseInOut));
    a.AddState("Ebb", 1.2f).WithLook(TweenLook().Opacity(0.8f, 0.8f).Scale(1.08f, 1.0f).Ease(Easing::EaseInOut));
    After(a, "Wait", "Flash");
    After(a, "Flash", "Settle");
    After(a, "Settle", "Swell");
    After(a, "Swell", "Ebb");
    After(a, "Ebb", "Swell");
    BoxPart(a, "Hidden", "Wait");
}

// The prize rises out of the crate as it bursts, growing to its full size.
void BoxPrize(engine::Animator& a) {
    a.AddState("Hidden", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Wait", kBoxDrop + kBoxShake + 0.1f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Rise", kBoxReveal + 0.15f)
        .WithLook(TweenLook().Opacity(0.3f, 1.0f).Scale(0.4f, 1.0f).Offset({0.0f, 90.0f}, {}).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f).WithLook(TweenLook().Opacity(1.0f, 1.0f).Scale(1.0f, 1.0f).Offset({}, {}));
    After(a, "Wait", "Rise");
    After(a, "Rise", "Shown");
    BoxPart(a, "Hidden", "Wait");
}

// The result's words come once the prize is out.
void BoxReveal(engine::Animator& a) {
    a.AddState("Hidden", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Wait", kBoxDrop + kBoxShake + kBoxBurst).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Appear", kBoxReveal).WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.9f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f).WithLook(TweenLook().Opacity(1.0f, 1.0f).Scale(1.0f, 1.0f));
    After(a, "Wait", "Appear");
    After(a, "Appear", "Shown");
    BoxPart(a, "Hidden", "Wait");
}

// A reward box after an ad: "LAND" drops it in, it bobs until "OPEN" shakes it open.
void RewardBox(engine::Animator& a) {
    a.AddState("Hidden", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Land", 0.45f)
        .WithLook(TweenLook().Opacity(0.0f, 1.0f).Offset({0.0f, -260.0f}, {0.0f, 0.0f}).Ease(Easing::EaseIn));
    a.AddState("BobUp", 0.7f).WithLook(TweenLook().Scale(1.0f, 1.05f).Ease(Easing::EaseInOut));
    a.AddState("BobDown", 0.7f).WithLook(TweenLook().Scale(1.05f, 1.0f).Ease(Easing::EaseInOut));
    a.AddState("Open", 0.6f).WithLook(TweenLook().Scale(1.0f, 1.2f).Offset({-5.0f, 0.0f}, {5.0f, 0.0f}));
    a.AddState("Opened", 0.0f).WithLook(TweenLook().Scale(1.2f, 1.2f).Offset({0.0f, 0.0f}, {0.0f, 0.0f}));
    a.SetDefaultState("Hidden");
    On(a, "Hidden", "LAND", "Land");
    After(a, "Land", "BobUp");
    After(a, "BobUp", "BobDown");
    After(a, "BobDown", "BobUp");
    for (const char* from : {"Land", "BobUp", "BobDown"}) On(a, from, "OPEN", "Open");
    After(a, "Open", "Opened");
}

// The prize of a reward box: hidden until "APPEAR" pops it up.
void RewardPrize(engine::Animator& a) {
    a.AddState("Hidden", 0.0f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Appear", 0.4f).WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.2f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f);
    a.SetDefaultState("Hidden");
    On(a, "Hidden", "APPEAR", "Appear");
    After(a, "Appear", "Shown");
}

void StatsPanel(engine::Animator& a) {
    a.panelTween = true;
    a.AddState("Hidden", 0.1f).WithLook(TweenLook().Opacity(0.0f, 0.0f));
    a.AddState("Open", kEnterSeconds)
        .WithLook(TweenLook().Opacity(0.0f, 1.0f).Scale(0.85f, 1.0f).Ease(Easing::EaseOut));
    a.AddState("Shown", 0.0f);
    a.AddState("Changed", kChangedSeconds).WithLook(TweenLook().Opacity(1.0f, 1.0f).Scale(1.06f, 1.0f));
    a.AddState("Close", kExitSeconds).WithLook(TweenLook().Opacity(1.0f, 0.0f).Scale(1.0f, 0.92f).Ease(Easing::EaseIn));
    a.SetDefaultState("Hidden");
    for (const char* closed : {"Hidden", "Close"}) On(a, closed, "OPEN", "Open");
    After(a, "Open", "Shown");
    for (const char* open : {"Open", "Shown", "Changed"}) On(a, open, "CLOSE", "Close");
    On(a, "Shown", "CHANGED", "Changed");
    On(a, "Changed", "CHANGED", "Changed");
    After(a, "Changed", "Shown");
    After(a, "Close", "Hidden");
    // Stale triggers are spent where they mean nothing.
    On(a, "Shown", "OPEN", "Shown");
    On(a, "Hidden", "CLOSE", "Hidden");
    On(a, "Hidden", "CHANGED", "Hidden");
    TakesPressesWhileOpen(a, "Hidden", "Open");
}

struct Preset {
    const char* name;
    void (*apply)(engine::Animator&);
};

constexpr Preset kPresets[] = {
    {"popup", Popup},     {"startPrompt", StartPrompt}, {"silhouette", Silhouette},   {"heartBreak", HeartBreak},
    {"shopBox", ShopBox}, {"rewardBox", RewardBox},     {"rewardPrize", RewardPrize}, {"statsPanel", StatsPanel},
    {"boxCrate", BoxCrate}, {"boxLid", BoxLid},         {"boxRays", BoxRays},         {"boxPrize", BoxPrize},
    {"boxReveal", BoxReveal}, {"promptPulse", PromptPulse}};

}  // namespace

const std::vector<std::string>& UIAnimations::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Preset& preset : kPresets) out.emplace_back(preset.name);
        return out;
    }();
    return names;
}

bool UIAnimations::Apply(std::string_view preset, engine::Animator& animator) {
    for (const Preset& candidate : kPresets) {
        if (preset != candidate.name) continue;
        candidate.apply(animator);
        return true;
    }
    return false;
}

}  // namespace scene
