/*
 * Keeps one hidden SDL window whose OpenGL context is shared by callers of Get, which builds it on
 * the first call and makes it current on each one, so drawing and ReadPixel belong after a Get.
 */
#include "GlWindow.h"

#include "platform/SdlPlatform.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdio>
#include <cstdlib>

GlWindow& GlWindow::Get(int width, int height) {
    // Only the first call's size counts: a later Get with other numbers returns the same window
    // unchanged.
    static GlWindow window(width, height);
    // Another test may have made its own context current meanwhile.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window.m_window), window.m_context);
    return window;
}

GlWindow::GlWindow(int width, int height) : m_width(width), m_height(height) {
    // The rasteriser as the game has it, so what is measured is what it costs.
    SdlPlatform::LimitRasterThreads(width, height);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "GlWindow: no display (%s); run the tests through ./test.sh\n",
                     SDL_GetError());
        std::exit(2);
    }
    // SDL uses these attributes when it creates the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "GlWindow: no OpenGL context (%s)\n", SDL_GetError());
        std::exit(2);
    }
    SDL_GL_MakeCurrent(window, context);
    m_window = window;
    m_context = context;
}

uint32_t GlWindow::ReadPixel(int x, int y) const {
    unsigned char rgb[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // OpenGL counts rows from the bottom: in a window 240 high, y = 0 reads row 239.
    glReadPixels(x, m_height - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | rgb[2];
}

// The back buffer's contents are undefined after a swap, so read pixels before it.
void GlWindow::Swap() const {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void GlWindow::UseWindowUnits(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom 1 and top 0 make y grow downwards: on 320 x 240, (0.5, 0.25) lands at pixel (160,
    // 60).
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
