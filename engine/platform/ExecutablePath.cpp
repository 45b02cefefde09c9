/*
 * Copies SDL's base path into a string, then frees the buffer SDL allocated.
 */
#include "platform/ExecutablePath.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

std::string ExecutableDirectory() {
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return std::string();
    std::string dir(base);
    SDL_free(base);
    return dir;
}
