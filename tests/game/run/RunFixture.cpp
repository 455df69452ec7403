/*
 * Points the shared run handles at the components of a scene the harness has already built, and
 * starts runs in it.
 */
#include "RunFixture.h"

namespace run_test {

RunFixture::RunFixture()
    : log(game.log), prefs(game.install.prefs), audio(game.audio), scene(game.scene), stepper(game.stepper) {
    gm = game.gm;
    ui = game.screens;
    end = game.end;
    lvl = gm->lvl_M.Get();
    settings = game.settings;
    animals = game.animals;
    picture = animals->currentAnimalPicture.Get();
    coll = gm->coll_M.Get();
    save = game.save;
    ads = game.ads;
    sound = game.sound;
    // The runner's object, animator and body are all reached through this Player, so the hub must
    // already have a runner.
    player = gm->Runner().Get();
    runner = &player->gameObject();
    runnerAnim = runner->GetComponent<engine::Animator>();
    runnerBody = runner->GetComponent<engine::Rigidbody2D>();
    camera = gm->cameraObject.Get();
    startMarker = gm->startPosition.Get();
    respawnButton = gm->respawnButton.Get();
}

void RunFixture::StartRun() {
    gm->GameStart();
    game.Step();
}

}  // namespace run_test
