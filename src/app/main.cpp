// critterdash: the windowed game, or the headless simulator behind the same flags.

#include <iostream>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ContentCheck.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->checkContent) return app::CheckContent(options->contentDir, std::cout) ? 0 : 1;
    app::Application application(std::move(*options));
    return application.Run();
}
