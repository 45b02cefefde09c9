// Process entry: read the command line, find the game's data, make the
// application, start it and run its loop. The exit status is 0 after a
// normal quit, 1 when the game could not start (it said why, in a box and on
// the standard error stream), 2 for a command line it does not understand,
// and 3 when something failed that nothing else caught: the game says
// "Program Will Now Close." with the reason, rather than aborting.
#include "CommandLine.h"
#include "FailSafe.h"
#include "QuilletApp.h"
#include "core/GameRandom.h"
#include "media/DataFolder.h"
#include "platform/EndSignals.h"
#include "platform/ExecutablePath.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The data folder: beside the executable (a build or a portable copy), or
// where an installation puts it, relative to the executable first so that a
// staged installation finds its own.
std::string FindDataFolder() {
    const std::string exe = ExecutableDirectory();
    const std::string candidates[] = {exe + "data", exe + ZANDREL_RELATIVE_DATA_DIR,
                                      ZANDREL_INSTALLED_DATA_DIR};
    for (const std::string& folder : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            return folder;
    }
    return "";
}

// The game itself: 0 after a normal quit, 1 when it could not start.
int Play(const CommandLine& line) {
    // A new deal every time the game starts; tests seed their own.
    const auto now =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    GameRandom::Seed(now);
    EffectRandom::Seed(now ^ 0x9E3779B9u);
    auto app = std::make_unique<QuilletApp>();
    if (!line.frameLog.empty() && !app->OpenFrameLog(line.frameLog)) {
        std::fprintf(stderr, "zandrel: cannot write the frame log %s\n", line.frameLog.c_str());
        return 2;
    }
    if (line.fullscreen)
        app->ForceWindowMode(*line.fullscreen);
    app->LoadBehindSplash();
    app->Init();
    app->Run();
    return app->HasStarted() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    EndSignals::Install(); // before any thread: every later one inherits its mask
    const auto line = CommandLine::Parse(argc, argv);
    if (!line) {
        std::fputs(CommandLine::Usage(), stderr);
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (line->version) {
        std::printf("zandrel %s\n", ZANDREL_VERSION);
        return 0;
    }
    std::error_code error;
    if (!line->dataFolder.empty() && !std::filesystem::is_directory(line->dataFolder, error)) {
        std::fprintf(stderr, "zandrel: no data folder at %s\n", line->dataFolder.c_str());
        return 2;
    }
    DataFolder::Set(line->dataFolder.empty() ? FindDataFolder() : line->dataFolder);

    return FailSafe::Run([&line] { return Play(*line); });
}
