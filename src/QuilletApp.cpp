/*
 * Sets the game's window defaults, 1024 by 768 and full screen, before the engine application's
 * Init runs.
 */
#include "QuilletApp.h"

QuilletApp* gApp = nullptr;

QuilletApp::QuilletApp(std::unique_ptr<Platform> platform) : TovApp(std::move(platform)) {
    m_width = 1024;
    m_height = 768;
    m_fullscreen = true;
}

QuilletApp::~QuilletApp() = default;

void QuilletApp::Init() {
    TovApp::Init();
    if (m_quit)
        return;
}
