#pragma once
// The game's application object: the engine application with the game's
// window size and full-screen default, and everything that lives for the
// whole run (shared textures, fonts, sounds).
#include "GameFlow.h"
#include "MenuHost.h"
#include "PlayerData.h"
#include "SharedResources.h"
#include "core/TovApp.h"

#include "media/CTexture.h"
#include "media/NFont.h"
#include <AL/al.h>
#include <functional>
#include <optional>
#include <vector>

class FadeInPictureNidget;
class GameScreen;
class HighScoreMenu;
class InGameMenu;
class MainMenu;
class OptionsMenu;
class PuzzleSelectMenu;
class Nidget;

class QuilletApp : public TovApp, public MenuHost, public GameFlow {
public:
    explicit QuilletApp(std::unique_ptr<Platform> platform = nullptr);
    ~QuilletApp() override;
    void Init() override;
    // Show the splash first and load the rest behind it, between frames (the
    // game as started from the command line); otherwise Init loads it all.
    void LoadBehindSplash() { m_loadBehindSplash = true; }
    // Everything the start loads is in and every screen is made.
    bool IsLoaded() const;
    void BeforeFrame() override;
    // A name being typed for a high score, or options being changed, are
    // kept when the window closes.
    void OnQuit() override;
    // The window's size sets the size the fonts are made at; full screen
    // switched by a key is the options' choice too; the screen saver keeps
    // away only while a game is played; a software renderer agreed to once
    // is not asked about again.
    void Resize(int w, int h) override;
    void OnFullscreenChanged(bool fullscreen) override;
    bool IsPlaying() const override;
    bool IsRendererAccepted(const std::string& renderer) const override;
    void AcceptRenderer(const std::string& renderer) override;
    bool SetFullscreen(bool fullscreen) override { return TovApp::SetFullscreen(fullscreen); }

    void LoadSharedSounds();
    // Textures, cursor and fonts; false (with quit set) when one is missing.
    bool LoadResources();

    CTexture& GetTexture(int index) override { return m_textures[index]; }
    NFont& GetBitmapFont() override { return m_bitmapFont; }
    NFont& GetSmallFont() override { return m_smallFont; }
    NFont& GetLargeFont() override { return m_largeFont; }
    const float* GetButtonTextColour() const override { return m_buttonTextColour; }
    unsigned GetSoundBuffer(int index) const override { return m_soundBuffers[index]; }

    // Builds every screen once and registers the splash picture.
    void CreateScreens();
    void CreateSplash();
    void CreateMenus();

    // The screen the game is played on, and whether something else is up
    // beside it (a menu or a pop-up), which holds the game. Tests may play on
    // a stand-in screen.
    void SetPlayScreen(Nidget* screen) { m_playScreen = screen; }
    bool IsGameInterrupted() const;
    bool IsPlayHeld() const override { return IsGameInterrupted(); }
    // Every flying sparkle's trail and shed particles draw with these, and
    // every button clicks with the shared beep.
    const CTexture* GetTrailTexture() const override;
    const CTexture* GetParticleTexture() const override;
    unsigned GetClickSound() const override;

    // The way between the game screen and the menus and files around it.
    void SelectScoreTable(int table) override;
    Nidget* ScreenAfterGame(int score, int level) override;
    Nidget* ReturnToPuzzles() override;
    Nidget* GetInGameMenu() override;
    bool IsOptionsShowing() const override;
    // The player's files, read into and written from the game's own state.
    void UsePlayerFolder();
    void UseDesktopSettings();
    void LoadEarlyOptions();
    void LoadOptions();
    void SaveOptions() override;
    void LoadScores();
    void SaveScores() override;
    void LoadPuzzles();
    void SavePuzzles() override;
    // Tells the files found but not read since the last call, in one box.
    void TellUnreadFiles();

    GameScreen* GetGameScreen() const override { return m_gameScreen.get(); }
    InGameMenu* GetPauseMenu() const override { return m_inGameMenu.get(); }
    MainMenu* GetMainMenu() const override { return m_mainMenu.get(); }
    OptionsMenu* GetOptionsMenu() const override { return m_optionsMenu.get(); }
    PuzzleSelectMenu* GetPuzzleSelectMenu() const override { return m_puzzleSelectMenu.get(); }
    HighScoreMenu* GetHighScoreMenu() const override { return m_highScoreMenu.get(); }
    PlayerData& GetPlayerData() { return m_playerData; }
    ScreenManager* GetScreenManager() const override { return TovApp::GetScreenManager(); }
    SoundEngine* GetSoundEngine() const override { return TovApp::GetSoundEngine(); }
    bool IsFullscreen() const override { return TovApp::IsFullscreen(); }
    void ShowMessage(const MessageBoxRequest& request) override;
    void RequestQuit() override { TovApp::RequestQuit(); }
    const ComfortOptions& GetComfort() const override { return m_comfort; }
    ComfortOptions& GetComfortOptions() override { return m_comfort; }
    void SaveComfortOptions() override;
    // The window mode asked for by the options file (used when the window
    // opens).
    void SetFullscreenRequest(bool fullscreen) {
        m_fullscreen = m_forcedFullscreen.value_or(fullscreen);
    }
    // The command line's choice, over the options file's.
    void ForceWindowMode(bool fullscreen) {
        m_forcedFullscreen = fullscreen;
        m_fullscreen = fullscreen;
    }
    FadeInPictureNidget* GetSplash() const { return m_splash.get(); }

protected:
    // The effect sounds' buffers in the sound engine, by shared index.
    ALuint m_soundBuffers[kSoundCount] = {};

private:
    // One shared texture (the cursor's is set as soon as it is in); false,
    // after a box, when it cannot be read.
    bool LoadTexture(int index);
    void MakeStartSteps();
    bool RunStartStep();
    bool LoadFonts();
    static constexpr int kFontCount = 3;
    bool LoadFont(int index);
    // Screen pixels per pixel of the game's own 768-line frame.
    float FontScale() const;
    void SaveDesktopSettings();
    void SaveFailed(const char* what);
    bool FontFailed(const char* path, const std::string& reason);
    static std::string WhereDataWasSought();
    bool EndRequested();

    CTexture m_textures[TEX_Count];
    NFont m_bitmapFont, m_smallFont, m_largeFont;
    float m_buttonTextColour[4] = {1, 1, 1, 1};
    std::unique_ptr<FadeInPictureNidget> m_splash;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<PuzzleSelectMenu> m_puzzleSelectMenu;
    std::unique_ptr<OptionsMenu> m_optionsMenu;
    std::unique_ptr<HighScoreMenu> m_highScoreMenu;
    std::unique_ptr<GameScreen> m_gameScreen;
    std::unique_ptr<InGameMenu> m_inGameMenu;
    PlayerData m_playerData;
    Nidget* m_playScreen = nullptr;
    std::optional<bool> m_forcedFullscreen;
    bool m_saveFailureTold = false;
    DesktopSettings m_desktop;
    ComfortOptions m_comfort;
    float m_fontScale = 1.0f;
    bool m_loadBehindSplash = false;
    std::vector<std::function<bool()>> m_startSteps;
    size_t m_nextStartStep = 0;
};
