// critterdash: the windowed game, or the headless simulator behind the same flags.

#include <csignal>
#include <iostream>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ContentCheck.h"
#include "app/DailyVerify.h"
#include "app/ReplayLoad.h"
#include "scene/chunkrun/ChunkPlayCheck.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit must not kill the game in the middle of a save: ignored, a write past the limit
    // fails, and the save store retries it as it does on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    int exitCode = 0;
    auto options = app::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->checkContent) return app::CheckContent(options->contentDir, std::cout) ? 0 : 1;
    if (options->checkChunks)
        return scene::CheckChunksPlayable(options->contentDir, std::cout, options->chunkTries) ? 0 : 1;
    // Broken content would build a broken game (no start chunk: the runner falls for ever), so the game
    // refuses it as the check does.
    if (!app::ContentUsable(options->contentDir, std::cerr)) return 1;
    if (!options->verifyFile.empty()) return app::VerifyDailyShare(*options, std::cout, std::cerr);
    if (!app::LoadReplay(*options, std::cerr)) return 2;
    if (!app::LoadSharedGhost(*options, std::cerr)) return 2;
    app::Application application(std::move(*options));
    return application.Run();
}
