#include "MainMenu.h"

#include "GameScreen.h"
#include "HighScoreMenu.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "OptionsMenu.h"
#include "PuzzleSelectMenu.h"
#include "QuitMenu.h"
#include "SharedResources.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "media/LoadDataFile.h"
#include "media/SoundEngine.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/PictureNidget.h"

namespace {

enum { TAG_MusicFaded = 0, TAG_FadedOut = 1, TAG_NextFadedIn = 2 };
const char kTitleMusic[] = ".\\data\\sound\\titlemusic.ogg";
const char* const kLabels[MainMenu::kButtons] = {"Relaxed Mode", "Arcade Mode", "Puzzle Mode",
                                                 "High Scores",  "Options",     "Quit"};

} // namespace

MainMenu::MainMenu() : Nidget(0, 0, 1, 1) {}

MainMenu::~MainMenu() {}

void MainMenu::Create(MenuHost* app) {
    m_app = app;
    m_background = new PictureNidget(0, 0, 1, 1);
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0.25f, 0.25f};
    m_background->SetImageOnFirstDraw(".\\data\\GameSplash.jpg", u, v);
    m_background->SetColour(0.7f, 0.7f, 0.7f, 1.0f);
    AddOwnedChild(m_background);
    m_sparkleHolder = new Nidget(0, 0, 0, 0);
    AddOwnedChild(m_sparkleHolder);
    const float step = m_buttonHeight + m_buttonGap;
    for (int i = 0; i < kButtons; ++i) {
        // "Quit" stands three places below "Options".
        const float y = 0.02f + step * static_cast<float>(i == BUTTON_Quit ? 7 : i);
        m_buttons[i] = MakeMenuButton(app, 0.57f, y, m_buttonWidth, m_buttonHeight, kLabels[i]);
        AddOwnedChild(m_buttons[i]);
    }
    // Escape on the title screen asks whether to quit, as "Quit" does.
    m_buttons[BUTTON_Quit]->SetShortcut(VK_ESCAPE);
    m_quitMenu = new QuitMenu();
    m_quitMenu->Create(app);
    m_quitMenu->Hide();
    AddOwnedChild(m_quitMenu);
}

void MainMenu::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    if (OptionsMenu* options = m_app->GetOptionsMenu())
        options->SetReturnScreen(this);
    m_sparkleCount = 0;
    for (Button* button : m_buttons)
        button->OnShow();
}

void MainMenu::Detach() {
    Nidget::Detach();
    m_sparkleHolder->ClearEffects();
    m_sparkleCount = 0;
}

void MainMenu::Draw(float) {
    m_background->SetAlpha(m_alpha);
}

// The menu draws nothing itself; it passes its alpha to the background when
// it draws, so a change of alpha changes the whole screen.
bool MainMenu::GetLook(NidgetLook* look) const {
    look->box = {0.0f, 0.0f, 1.0f, 1.0f};
    look->Mix(m_alpha);
    return true;
}

void MainMenu::SparkleGone(void* menu) {
    auto* self = static_cast<MainMenu*>(menu);
    if (self->m_sparkleCount > 0)
        --self->m_sparkleCount;
}

void MainMenu::AddSparkle() {
    const float x = EffectRandom::Unit();
    const float y = EffectRandom::Unit();
    auto* sparkle = new FreeSparkle(x, y, 0.01f, 45.0f, &m_app->GetTexture(TEX_Sparkle2),
                                    FreeSparkle::MODE_Homing, false);
    sparkle->SetAlpha(m_alpha);
    const float tx = EffectRandom::Unit();
    const float ty = EffectRandom::Unit();
    sparkle->SetTarget(tx, ty);
    sparkle->SetCallback(&MainMenu::SparkleGone, this);
    m_sparkleHolder->AddEffect(sparkle);
    ++m_sparkleCount;
}

// Reduced motion: a few sparkles, and few of their particles.
void MainMenu::Update(float) {
    const bool calm = m_app->GetComfort().reducedMotion;
    m_sparkleHolder->SetParticleLimit(calm ? ComfortOptions::kCalmParticles : kMaxParticles);
    const int most = calm ? kMaxSparkles / 3 : kMaxSparkles;
    if (!m_leaving && m_sparkleCount < most)
        AddSparkle();
    KeepMusicPlaying();
}

bool MainMenu::ReadMusic() {
    if (m_music.empty())
        if (auto data = LoadDataFile(kTitleMusic))
            m_music = std::move(*data);
    return !m_music.empty();
}

void MainMenu::KeepMusicPlaying() {
    SoundEngine* engine = m_app->GetSoundEngine();
    if (engine == nullptr || !engine->IsMusicStopped())
        return;
    if (!ReadMusic())
        return; // tried again next frame
    engine->SetMusicFade(1.0f);
    engine->PlayMusic(m_music.data(), m_music.size());
}

void MainMenu::OnClick(int, Nidget* sender) {
    if (sender == m_buttons[BUTTON_Quit]) {
        for (Button* button : m_buttons)
            button->Disable();
        m_quitMenu->Show();
        return;
    }
    if (m_busy || m_manager == nullptr)
        return;
    m_busy = true;
    m_clicked = static_cast<Button*>(sender);
    m_leaving = true;
    m_manager->AddAlphaTween({this}, 1.0f, 0.0f, 0.5f, this, TAG_FadedOut);
}

Nidget* MainMenu::NextScreen() const {
    GameScreen* game = m_app->GetGameScreen();
    if (m_clicked == m_buttons[BUTTON_Relaxed]) {
        game->Prepare(MODE_Relaxed);
        return game;
    }
    if (m_clicked == m_buttons[BUTTON_Arcade]) {
        game->Prepare(MODE_Arcade);
        return game;
    }
    if (m_clicked == m_buttons[BUTTON_Puzzle]) {
        game->Prepare(MODE_Puzzle);
        PuzzleSelectMenu* puzzles = m_app->GetPuzzleSelectMenu();
        puzzles->Create(m_app);
        puzzles->ClearBusy();
        return puzzles;
    }
    if (m_clicked == m_buttons[BUTTON_HighScores])
        return m_app->GetHighScoreMenu();
    if (m_clicked == m_buttons[BUTTON_Options])
        return m_app->GetOptionsMenu();
    return nullptr;
}

// The menu has faded out: the next screen replaces it and fades in.
void MainMenu::EnterNext() {
    // The menu may have left the screen while it faded (an earlier choice
    // went ahead): this choice comes too late and goes nowhere.
    if (m_manager == nullptr) {
        m_leaving = false;
        SetAlpha(1.0f);
        return;
    }
    Nidget* next = m_next = NextScreen();
    if (next == nullptr) {
        m_leaving = false;
        SetAlpha(1.0f);
        return;
    }
    ScreenManager* manager = m_manager;
    // The title music plays on into the options and the high scores.
    if (m_clicked != m_buttons[BUTTON_HighScores] && m_clicked != m_buttons[BUTTON_Options])
        manager->AddMusicFadeOut(1.0f, this, TAG_MusicFaded);
    manager->RemoveAllScreens();
    manager->AddScreen(next);
    manager->ApplyPending();
    next->Disable();
    manager->AddAlphaTween({next}, 0.0f, 1.0f, 0.75f, this, TAG_NextFadedIn);
    m_leaving = false;
    SetAlpha(1.0f);
}

// Only the end of its own fade frees the menu for another choice: the music
// and the next screen of an earlier choice may end while a new fade runs.
void MainMenu::OnTweenDone(int tag) {
    if (tag == TAG_FadedOut) {
        EnterNext();
        m_busy = false;
    } else if (tag == TAG_MusicFaded) {
        if (SoundEngine* engine = m_app->GetSoundEngine())
            engine->StopMusic();
        m_music.clear();
        m_music.shrink_to_fit();
    } else if (tag == TAG_NextFadedIn) {
        if (m_next != nullptr)
            m_next->Enable();
    }
}

void MainMenu::OnShow() {
    if (m_quitMenu == nullptr)
        return;
    m_quitMenu->Hide();
    for (Button* button : m_buttons)
        button->Enable();
    if (m_quitMenu->GetAnswer() == 1)
        m_app->RequestQuit();
    else
        m_quitMenu->ClearAnswer();
}
