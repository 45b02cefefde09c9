/*
 * Loads the game's shared textures, fonts and sounds, builds its screens and leads from the game
 * to the menus around it. CreateScreens makes the splash and the menus, reading the player's
 * scores and options on the way, then registers the splash, from which the title menu takes over.
 * A texture or font that cannot be loaded is told in a box, sets m_quit and returns false, so
 * loading stops at the first one. OnQuit keeps pending changes at the close, and the end-signal
 * callback goes through it too.
 */
#include "QuilletApp.h"

#include "GameScreen.h"
#include "HighScoreMenu.h"
#include "InGameMenu.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PopUp.h"
#include "PuzzleSelectMenu.h"
#include "Puzzles.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "media/LoadDataFile.h"
#include "media/SoundEngine.h"
#include "platform/EndSignals.h"
#include "platform/MessageBoxes.h"
#include "widgets/FadeInPictureNidget.h"

#include <cstdlib>
#include <stdexcept>

namespace {

const char kBitmapFontPicture[] = ".\\data\\porkyfont.tga";
const char kBitmapFontTable[] = ".\\data\\porkyfont.csv";
const char kSmallFont[] = ".\\data\\FairyDustB.ttf";
const char kLargeFont[] = ".\\data\\jokewood.ttf";
constexpr int kSmallFontSize = 26;
constexpr int kLargeFontSize = 32;

} // namespace

QuilletApp::QuilletApp(std::unique_ptr<Platform> platform) : TovApp(std::move(platform)) {
    m_width = 1024;
    m_height = 768;
    m_fullscreen = true;
    // Asked to end while a box waits for an answer: what the close saves is
    // saved, and the game ends there.
    EndSignals::SetLastWords([this] {
        // _Exit runs no destructors, so whatever must be kept has to be saved before it.
        OnQuit();
        std::_Exit(m_started ? 0 : 1);
    });
}

QuilletApp::~QuilletApp() {
    // Both callbacks hold this object's address, so they are taken back before its members go.
    EndSignals::SetLastWords(nullptr);
    SetPuzzleAnnouncer(nullptr);
}

void QuilletApp::ShowMessage(const MessageBoxRequest& request) {
    m_platform->ShowCursor(true);
    m_platform->MessageBox(request);
    m_platform->ShowCursor(false);
}

void QuilletApp::SelectScoreTable(int table) {
    m_highScoreMenu->SelectTable(table);
}

Nidget* QuilletApp::ScreenAfterGame(int score, int level) {
    if (m_highScoreMenu->Qualifies(score, level))
        return m_highScoreMenu.get();
    return m_mainMenu.get();
}

Nidget* QuilletApp::ReturnToPuzzles() {
    m_puzzleSelectMenu->ReturnFromPuzzle();
    return m_puzzleSelectMenu.get();
}

Nidget* QuilletApp::GetInGameMenu() {
    return m_inGameMenu.get();
}

bool QuilletApp::IsOptionsShowing() const {
    return GetScreenManager()->IsRegistered(m_optionsMenu.get()) && !m_optionsMenu->IsHidden();
}

const CTexture* QuilletApp::GetTrailTexture() const {
    return &m_textures[TEX_SparkleTrail1];
}

const CTexture* QuilletApp::GetParticleTexture() const {
    return &m_textures[TEX_SparklePoo1];
}

unsigned QuilletApp::GetClickSound() const {
    return m_soundBuffers[SOUND_Beep];
}

bool QuilletApp::IsGameInterrupted() const {
    return GetScreenManager()->IsCovered(m_playScreen);
}

void QuilletApp::OnQuit() {
    // An end signal can arrive before the menus are made, hence the null checks.
    if (m_highScoreMenu != nullptr)
        m_highScoreMenu->KeepPendingEntry();
    if (m_optionsMenu != nullptr && GetScreenManager()->IsRegistered(m_optionsMenu.get()))
        m_optionsMenu->KeepChanges();
    SaveDesktopSettings();
}

void QuilletApp::CreateScreens() {
    CreateSplash();
    CreateMenus();
    GetScreenManager()->Register(m_splash.get());
}

// The splash picture, which hands over to the title menu (made, not yet
// built, so that the splash can point at it before the rest is loaded).
void QuilletApp::CreateSplash() {
    // CreateMenus makes the same check, so whichever runs first makes the menu, and the splash's
    // pointer to it stays good.
    if (m_mainMenu == nullptr)
        m_mainMenu = std::make_unique<MainMenu>();
    m_splash = std::make_unique<FadeInPictureNidget>();
    m_splash->SetPosition(0, 0);
    m_splash->SetSize(m_logicalWidth, m_logicalHeight);
    m_splash->Configure(1.0f, 3.0f, m_mainMenu.get());
    // With loading done behind the splash, its time can run out before the menus are built, so the
    // title menu waits for IsLoaded.
    m_splash->HoldNextWhile([this] { return !IsLoaded(); });
    m_splash->Init();
    // v runs from 1 to 0.25, so 0.75 of the texture's height is drawn, the share that 768 is of
    // 1024.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0.25f, 0.25f};
    m_splash->SetImage(".\\data\\splash_1024x768.jpg", u, v);
}

void QuilletApp::CreateMenus() {
    if (m_mainMenu == nullptr)
        m_mainMenu = std::make_unique<MainMenu>();
    m_mainMenu->Create(this);
    m_puzzleSelectMenu = std::make_unique<PuzzleSelectMenu>();
    m_puzzleSelectMenu->Create(this);
    // Set once the menu exists, as the callback uses the menu and its pop-up without a null check.
    SetPuzzleAnnouncer([this](int opened) {
        PopUp* popUp = m_puzzleSelectMenu->GetPopUp();
        popUp->SetMessage(opened);
        popUp->Show();
    });
    m_optionsMenu = std::make_unique<OptionsMenu>();
    m_optionsMenu->Create(this);
    m_highScoreMenu = std::make_unique<HighScoreMenu>();
    m_highScoreMenu->Create(this);
    // Read here and not earlier, because the high score menu just made holds the tables.
    LoadScores();
    m_gameScreen = std::make_unique<GameScreen>();
    m_gameScreen->Create(this, this);
    // A screen of its own, put over the game when it pauses.
    m_inGameMenu = std::make_unique<InGameMenu>(this, m_gameScreen.get());
    m_inGameMenu->Init();
    m_playScreen = m_gameScreen.get();
    LoadOptions();
    // Comes after both loads so that one box can tell of scores and options together.
    TellUnreadFiles();
}

void QuilletApp::LoadSharedSounds() {
    SoundEngine* sound = GetSoundEngine();
    if (sound == nullptr)
        return;
    // Failed sounds switch the engine off and the start goes on, unlike a missing texture or font,
    // which ends it.
    if (!sound->LoadSounds(gSoundNames, m_soundBuffers, kSoundCount))
        sound->SetEnabled(false);
    // The click sound is read once more straight from the data, so buttons
    // always play the freshest copy.
    if (const auto beep = LoadDataFile(gSoundNames[SOUND_Beep]))
        sound->LoadSoundFromMemory(*beep, &m_soundBuffers[SOUND_Beep]);
}

// A start that stops for want of its data says where it looked, so that a
// player (or a packager) can see which folder is missing or damaged.
std::string QuilletApp::WhereDataWasSought() {
    return "\n\nThe game's data was looked for in " + DataFolder::Get() + ".";
}

bool QuilletApp::LoadTexture(int index) {
    // The name list holds kPictureCount other entries first, so texture 0 is entry kPictureCount.
    const char* name = gTextureNames[kPictureCount + index];
    if (!m_textures[index].Load(name)) {
        m_platform->MessageBox(MessageBoxRequest{name + WhereDataWasSought(), "Missing Texture",
                                                 MessageBoxButtons::Ok, MessageBoxIcon::Warning});
        m_quit = true;
        return false;
    }
    if (index == TEX_Icons)
        GetScreenManager()->SetCursorTexture(&m_textures[TEX_Icons]);
    return true;
}

bool QuilletApp::FontFailed(const char* path, const std::string& reason) {
    m_platform->MessageBox(MessageBoxRequest{
        std::string("The font ") + path + " could not be loaded.\n" + reason + WhereDataWasSought(),
        "Missing Font", MessageBoxButtons::Ok, MessageBoxIcon::Stop});
    m_quit = true;
    // The result is always false, so a loader can return this call as its own result.
    return false;
}

bool QuilletApp::LoadFonts() {
    for (int i = 0; i < kFontCount; ++i)
        if (!LoadFont(i))
            return false;
    return true;
}

// The bitmap font, then the two TrueType fonts, made at the window's scale.
bool QuilletApp::LoadFont(int index) {
    if (index == 0) {
        // Measured for font 0 only and kept for the other two, so font 0 has to be loaded first.
        m_fontScale = FontScale();
        if (m_bitmapFont.InitBitmap(kBitmapFontPicture, kBitmapFontTable, m_fontScale))
            return true;
        return FontFailed((std::string(kBitmapFontPicture) + " with " + kBitmapFontTable).c_str(),
                          "Its picture (a 32-bit TGA) or its table cannot be read.");
    }
    const struct {
        NFont* font;
        const char* path;
        int size;
    } trueType[] = {{&m_smallFont, kSmallFont, kSmallFontSize},
                    {&m_largeFont, kLargeFont, kLargeFontSize}};
    // Index 1 is the small font at entry 0, and index 2 the large one at entry 1.
    const auto& f = trueType[index - 1];
    // Init reports failure by throwing, where InitBitmap returns false; both end in FontFailed.
    try {
        f.font->Init(f.path, f.size, m_fontScale);
    } catch (const std::runtime_error& e) {
        return FontFailed(f.path, e.what());
    }
    return true;
}

bool QuilletApp::LoadResources() {
    for (int i = 0; i < TEX_Count; ++i)
        if (!LoadTexture(i))
            return false;
    return LoadFonts();
}
