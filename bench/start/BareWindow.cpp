// The yardstick for the game's start and idle: a bare SDL2 window with an
// OpenGL context that clears and swaps at 50 frames a second, as a game that
// draws nothing would. It prints what its first frame cost: the process's CPU
// time from its start, and its peak memory by then.
//   bare_window [SECONDS]
#include "platform/ProcessMemory.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const Uint32 seconds = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr)
        return 1;
    const Uint32 start = SDL_GetTicks();
    bool first = true;
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (first) {
            std::printf("first-frame-cpu-ms %.1f peak-memory-kb %ld\n",
                        1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC,
                        PeakResidentKilobytes());
            std::fflush(stdout);
            first = false;
        }
        SDL_Delay(20);
    } while (SDL_GetTicks() - start < seconds * 1000);
    SDL_Quit();
    return 0;
}
