/*
 * Describes how one reward box is assembled: a pressable crate with a glow and a prize as
 * children, each part made when the template's function runs on a new root. A press goes to the
 * reward component, and the animations' key frames call back into the sound and reward components.
 * The crate and the prize have separate animators, linked by the event late in the crate's Open
 * state that starts the other animation. The reward component receives its pointers last, once the
 * parts exist.
 */
#include "scene/economy/RewardBoxTemplate.h"

#include "game/economy/InterstitialAdsReward.h"
#include "game/presentation/BoxRewardSound.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "scene/ui/UIAnimations.h"
#include "scene/ui/UIArt.h"

namespace scene {

namespace {

constexpr engine::Vec2 kBoxSize{190.0f, 190.0f};
constexpr engine::Vec2 kPrizeSize{120.0f, 120.0f};

// The crate's looks and the sounds at their key frames: it lands, shakes open and bursts.
void AnimateBox(engine::Animator& anim, game::BoxRewardSound& sounds, game::InterstitialAdsReward& reward) {
    // Supplies the animator's states, so it must run before the FindState calls below, whose
    // results are used directly.
    UIAnimations::Apply("rewardBox", anim);
    engine::Ref<game::BoxRewardSound> s(&sounds);
    engine::Ref<game::InterstitialAdsReward> r(&reward);
    anim.FindState("Land")->AddEvent(0.45f, [s] { s->_PlayLandingSound(); });
    engine::AnimationState& open = *anim.FindState("Open");
    open.AddEvent(0.0f, [s] { s->_PlayShakingSound(); });
    // The burst sound and the start of the other animation share one event, so they cannot drift
    // apart if the time is changed.
    open.AddEvent(0.6f, [s, r] {
        s->_PlayReward1Sound();
        r->_StartOtherAnim();
    });
}

}  // namespace

// Only the art is captured, by reference. Every object, component and handle is created inside the
// function, so clones share no state with each other.
engine::Template MakeRewardBoxTemplate(UIArt& art) {
    return engine::Template{"RewardBox", [&art](engine::GameObject& root) {
                                root.AddComponent<engine::UIRect>(engine::UILayout::At({0.5f, 0.5f}, kBoxSize));
                                root.AddComponent<engine::Panel>();
                                auto& self = root.AddComponent<engine::UIImage>(art.Icon("ranchBox"));
                                self.preserveAspect = true;
                                auto& button = root.AddComponent<engine::UIButton>();
                                auto& sounds = root.AddComponent<game::BoxRewardSound>();
                                auto& reward = root.AddComponent<game::InterstitialAdsReward>();
                                // The listener outlives this function, so it captures a handle by
                                // value and not the local reference.
                                engine::Ref<game::InterstitialAdsReward> pressed(&reward);
                                button.AddListener([pressed] { pressed->_OpenInterstitialBox(); });

                                // A little larger than the crate so that it shows around the edge:
                                // 190 times 1.1 gives 209 on each side.
                                engine::GameObject& glow = engine::UIFactory::MakeImage(
                                    root, "RewardBoxGlow", engine::UILayout::At({0.5f, 0.5f}, kBoxSize * 1.1f),
                                    art.Icon("circle"), engine::Color{1.0f, 0.93f, 0.55f, 0.55f});
                                auto* glowImage = glow.GetComponent<engine::UIImage>();
                                // Starts hidden. The reward component gets this image as boxImage.
                                glowImage->enabled = false;
                                // The glow and the prize lie over the crate, so both give up
                                // raycasts to let a press reach the button on the root.
                                glowImage->raycastTarget = false;

                                engine::GameObject& prize = engine::UIFactory::MakePanel(
                                    root, "RewardBoxPrize", engine::UILayout::At({0.5f, 0.35f}, kPrizeSize));
                                auto& prizeImage = prize.AddComponent<engine::UIImage>(art.Icon("coin"));
                                prizeImage.raycastTarget = false;
                                prizeImage.preserveAspect = true;
                                auto& prizeAnim = prize.AddComponent<engine::Animator>();
                                // As with the crate, the states must be applied before Appear can
                                // be looked up.
                                UIAnimations::Apply("rewardPrize", prizeAnim);
                                engine::Ref<game::BoxRewardSound> s(&sounds);
                                prizeAnim.FindState("Appear")->AddEvent(0.0f, [s] { s->_PlayReward2Sound(); });

                                // Added after the sound and reward components because AnimateBox
                                // binds its events to both.
                                auto& anim = root.AddComponent<engine::Animator>();
                                AnimateBox(anim, sounds, reward);
                                // The two animators are easy to confuse: itemPrize is the prize's
                                // and anim is the crate's.
                                reward.selfImage = &self;
                                reward.boxImage = glowImage;
                                reward.prizeImage = &prizeImage;
                                reward.itemPrize = &prizeAnim;
                                reward.anim = &anim;
                            }};
}

}  // namespace scene
