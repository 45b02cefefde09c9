#pragma once
// The game's application object: the engine application with the game's
// window size and full-screen default, and everything that lives for the
// whole run (shared textures, fonts, sounds). Reached through gApp.
#include "SharedResources.h"
#include "core/TovApp.h"
#include "media/CTexture.h"
#include "media/NFont.h"

class QuilletApp : public TovApp {
public:
    explicit QuilletApp(std::unique_ptr<Platform> platform = nullptr);
    ~QuilletApp() override;
    void Init() override;

    void LoadSharedSounds();
    // Textures, cursor and fonts; false (with quit set) when one is missing.
    bool LoadResources();

    CTexture& GetTexture(int index) { return m_textures[index]; }
    NFont& GetBitmapFont() { return m_bitmapFont; }
    NFont& GetSmallFont() { return m_smallFont; }
    NFont& GetLargeFont() { return m_largeFont; }
    const float* GetButtonTextColour() const { return m_buttonTextColour; }

private:
    bool LoadTextures();
    bool LoadFonts();
    bool FontFailed(const char* path, const std::string& reason);

    CTexture m_textures[TEX_Count];
    NFont m_bitmapFont, m_smallFont, m_largeFont;
    float m_buttonTextColour[4] = {1, 1, 1, 1};
};

extern QuilletApp* gApp;
