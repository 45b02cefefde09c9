#pragma once
// The game's application object: the engine application with the game's
// window size and full-screen default. Everything that lives for the whole
// run hangs off it, reached through gApp.
#include "core/TovApp.h"

class QuilletApp : public TovApp {
public:
    explicit QuilletApp(std::unique_ptr<Platform> platform = nullptr);
    ~QuilletApp() override;
    void Init() override;

    ScreenManager* GetScreenManager() const { return TovApp::GetScreenManager(); }
};

extern QuilletApp* gApp;
