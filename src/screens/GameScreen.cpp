/*
 * Drives one game from entry to exit through m_phase: 0 is a new game, 1 a following level and 2 a
 * level under way. Create must run first, as it makes the wheels, buttons and overlays the other
 * methods use; Prepare then stores the mode and Attach starts the game. Update carries the level
 * forward frame by frame, while the wheel in play reports moves, wins and losses through the
 * WheelOwner methods. The begin and lose overlays are polled for being done; the level summary
 * goes on through ContinueAfterLevelUp.
 */
#include "GameScreen.h"

#include "BWheel.h"
#include "BWheelArcade.h"
#include "BWheelPuzzle.h"
#include "BonusScreen.h"
#include "GameBeginScreen.h"
#include "GameFlow.h"
#include "GameResources.h"
#include "HelpScreenSpecialBlocks.h"
#include "LevelUpScreen.h"
#include "LoseScreen.h"
#include "MenuButton.h"
#include "ProgressRing.h"
#include "Puzzles.h"
#include "RingBand.h"
#include "ScoreWidget.h"
#include "SharedResources.h"
#include "core/AppHost.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "media/LoadDataFile.h"
#include "media/SoundEngine.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/PictureNidget.h"
#include "widgets/TextNidget.h"

#include <cassert>
#include <cstdio>

namespace {

enum { TAG_MusicFaded = 99 };
// The moves counter's anchor, and how far right any text may reach.
constexpr float kMovesX = 0.85f, kMovesY = 0.2f;
constexpr float kFrameRight = 0.98f;
// KeepMusicPlaying draws the index with Below(2), so the number of tracks and that argument must
// change together.
const char* const kGameTracks[2] = {".\\data\\sound\\gamemusic1.ogg",
                                    ".\\data\\sound\\gamemusic2.ogg"};

} // namespace

GameScreen::GameScreen() : Nidget(0, 0, 1, 1) {}

// Defined here, where HelpScreenSpecialBlocks is a complete type: the unique_ptr in the header
// could not delete it from a forward declaration.
GameScreen::~GameScreen() {}

// Null without a host or without a sound engine, so each caller tests the result and the game runs
// on silently.
SoundEngine* GameScreen::SoundEngineOrNull() const {
    const AppHost* host = GetHost();
    return host != nullptr ? host->GetSoundEngine() : nullptr;
}

Button* GameScreen::MakeButton(float x, float y, const char* label) {
    Button* button = MakeMenuButton(m_app, x, y, 0.12f, 0.08f, label);
    button->SetLabelScale(0.8f);
    return button;
}

void GameScreen::Create(GameResources* app, GameFlow* flow) {
    m_app = app;
    m_flow = flow;
    m_background = new PictureNidget(0, 0, 1, 1);
    // The full width but only the v range 0.25 to 1 of the picture is used, three quarters of its
    // height.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0.25f, 0.25f};
    m_background->SetImageOnFirstDraw(".\\data\\forest_main.jpg", u, v);
    m_background->SetColour(0.85f, 0.85f, 0.85f, 0.85f);
    m_background->SetOverClearedFrame(true); // the game is played on its own screen
    AddOwnedChild(m_background);
    // Hint and Reset share this place. RestartGame and StartPuzzle show only one of them: Hint in
    // Relaxed and Arcade Mode, Reset in Puzzle Mode.
    m_hintButton = MakeButton(0.85f, 0.9f, "Hint");
    AddOwnedChild(m_hintButton);
    m_progressRing = new ProgressRing(0.1f, 0.1f, 0.8f, 0.8f);
    m_progressRing->SetInnerRadius(0.85f);
    m_progressRing->SetBackgroundTexture(&app->GetTexture(TEX_CapGray));
    m_progressRing->SetFillTexture(&app->GetTexture(TEX_CapGray));
    m_progressRing->SetSparkleTexture(&app->GetTexture(TEX_Sparkle2));
    m_progressRing->SetBackgroundColour(0.5f, 0.5f, 0.7f, 0.6f);
    m_progressRing->SetFillColour(0.2f, 0.2f, 1.0f, 0.7f);
    m_progressRing->SetSpeed(0.3f);
    // The ring's band, where the ring can have it drawn beneath the wheel.
    AddOwnedChild(new RingBand(*m_progressRing));
    m_relaxedWheel = new BWheel(this);
    m_arcadeWheel = new BWheelArcade(this);
    m_puzzleWheel = new BWheelPuzzle(this, false);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (Wheel* wheel : {static_cast<Wheel*>(m_relaxedWheel), static_cast<Wheel*>(m_arcadeWheel),
                         static_cast<Wheel*>(m_puzzleWheel)}) {
        wheel->SetPosition(0.1f, 0.1f);
        wheel->SetSize(0.8f, 0.8f);
        wheel->SetResources(app);
        wheel->Init();
        AddOwnedChild(wheel);
    }
    m_targetWheel = new BWheelPuzzle(this, true);
    m_targetWheel->SetPosition(0.8f, 0.0f);
    m_targetWheel->SetSize(0.2f, 0.2f);
    m_targetWheel->SetResources(app);
    m_targetWheel->Init();
    m_targetWheel->Hide();
    // The goal is only looked at: StartPuzzle shows this wheel again but leaves it disabled.
    m_targetWheel->Disable();
    AddOwnedChild(m_targetWheel);
    AddOwnedChild(m_progressRing);
    m_scoreDisplay = new ScoreWidget(0.15f, 0.1f, 0.1f, 0.1f);
    m_levelDisplay = new ScoreWidget(0.95f, 0.1f, 0.1f, 0.1f);
    m_levelDisplay->SetLabel("Level:");
    for (ScoreWidget* display : {m_scoreDisplay, m_levelDisplay}) {
        display->SetFont(&app->GetSmallFont());
        display->SetTextColour(0.7f, 0.7f, 1.0f, 1.0f);
        AddOwnedChild(display);
    }
    m_menuButton = MakeButton(0.03f, 0.9f, "Menu");
    m_menuButton->SetShortcut(VK_ESCAPE);
    AddOwnedChild(m_menuButton);
    m_resetButton = MakeButton(0.85f, 0.9f, "Reset");
    AddOwnedChild(m_resetButton);
    // Beside Reset: takes back one move of a puzzle (Control+Z).
    m_undoButton = MakeButton(0.72f, 0.9f, "Undo");
    m_undoButton->SetShortcut(ScreenManager::kWithControl | 'Z');
    AddOwnedChild(m_undoButton);
    m_movesText = new TextNidget("Moves: 0", &app->GetSmallFont(), kMovesX, kMovesY);
    AddOwnedChild(m_movesText);
    m_help = std::make_unique<HelpScreenSpecialBlocks>();
    // The callback keeps a copy of the flow pointer, so the flow has to outlive the help screen.
    m_help->Create(app, [flow] { flow->SaveOptions(); });
    m_loseScreen = new LoseScreen(app, this);
    m_loseScreen->Init();
    AddOwnedChild(m_loseScreen);
    m_levelUpScreen = new LevelUpScreen(app, this);
    m_levelUpScreen->Init();
    AddOwnedChild(m_levelUpScreen);
    m_beginScreen = new GameBeginScreen(app, this);
    m_beginScreen->Init();
    AddOwnedChild(m_beginScreen);
    m_elapsed = 0.0f;
}

// Only stores the mode. It takes effect at the next Attach, which also hides the wheel of the mode
// played before; RestartGame alone would leave that one showing.
void GameScreen::Prepare(int mode) {
    m_mode = mode;
}

void GameScreen::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    m_relaxedWheel->Hide();
    m_arcadeWheel->Hide();
    m_puzzleWheel->Hide();
    m_targetWheel->Hide();
    m_scoreDisplay->SetScore(0);
    RestartGame();
    // Cleared here and not in RestartGame, because the Reset button restarts through RestartGame
    // too and its count must survive that.
    m_resetsUsed = 0;
}

void GameScreen::Detach() {
    Nidget::Detach();
}

void GameScreen::Draw(float) {
    // The background is a child with an alpha of its own, so the screen's alpha is handed on each
    // time it is drawn.
    m_background->SetAlpha(m_alpha);
}

void GameScreen::HideOverlays() {
    m_levelUpScreen->Hide();
    m_loseScreen->Hide();
    m_beginScreen->Hide();
    m_resetButton->Hide();
    m_undoButton->Hide();
    m_movesText->Hide();
}

void GameScreen::RestartGame() {
    m_progressRing->Show();
    m_progressRing->SetValue(0.0f);
    m_progressRing->SetTarget(0.0f);
    m_scoreDisplay->Show();
    m_levelDisplay->Show();
    m_menuButton->Show();
    // Has to come before the mode's own set-up: StartPuzzle shows Reset, Undo and the moves text
    // again, which this call hides.
    HideOverlays();
    // Nothing of the last game carries over: not a pending arcade penalty,
    // not buttons left disabled by a level end.
    m_continueAfterLose = false;
    m_loseScreen->m_continue = false;
    EnableButtons();
    if (m_mode == MODE_Relaxed || m_mode == MODE_Arcade) {
        m_currentWheel = m_mode == MODE_Relaxed ? static_cast<Wheel*>(m_relaxedWheel)
                                                : static_cast<Wheel*>(m_arcadeWheel);
        m_flow->SelectScoreTable(m_mode == MODE_Relaxed ? 0 : 1);
        m_levelUpScreen->GetSummary()->SetPuzzleLayout(false);
        m_musicOn = true;
        m_hintButton->Show();
        m_hintButton->Enable();
        // Sequence 0 belongs to Relaxed, 1 to Arcade and 2 (in StartPuzzle) to Puzzle Mode. While
        // a help page is up as a top-level screen, IsBlocked holds back the level's introduction.
        m_help->ShowHelpSequence(m_mode == MODE_Relaxed ? 0 : 1, true, m_manager);
    }
    if (m_mode == MODE_Puzzle)
        StartPuzzle();
    m_progressRing->SetInsideWheel(m_currentWheel);
    if (m_currentWheel != nullptr) {
        m_currentWheel->Show();
        m_currentWheel->DropInAll();
        m_currentWheel->StartGame(m_allowAnyMove, m_slideThroughCentre, m_scoreDisplay);
    }
    m_levelDisplay->SetScore(1);
    // Play does not begin yet: the next Update that is not blocked calls IntroduceLevel, which
    // sets the wheel playing.
    m_phase = 0;
}

// The puzzle's goal shows small in the corner; the moves are counted and
// there is no score.
void GameScreen::StartPuzzle() {
    m_currentWheel = m_puzzleWheel;
    m_puzzleWheel->m_puzzleIndex = m_puzzleNumber;
    m_targetWheel->m_puzzleIndex = m_puzzleNumber;
    m_targetWheel->Show();
    m_targetWheel->StartGame(false, false, nullptr);
    // RestartGame has just shown the ring and both displays for every mode, so they are hidden
    // again here.
    m_progressRing->Hide();
    m_scoreDisplay->Hide();
    m_levelDisplay->Hide();
    m_hintButton->Hide();
    m_resetButton->Show();
    m_undoButton->Show();
    m_movesText->Show();
    m_levelUpScreen->GetSummary()->SetPuzzleLayout(true);
    m_musicOn = true;
    SetMoves(0);
    m_help->ShowHelpSequence(2, true, m_manager);
}

// True while the application is paused, the screen is not registered with a manager, or another
// top-level screen is up. Update then does nothing, so the level's clock and the music check stand
// still behind a menu.
bool GameScreen::IsBlocked() const {
    const ScreenManager* manager = m_manager;
    const AppHost* host = GetHost();
    return (host != nullptr && host->IsPaused()) || manager == nullptr ||
           !manager->IsRegistered(this) || !manager->IsOnlyTopLevel(this);
}

void GameScreen::Update(float dt) {
    if (IsBlocked())
        return;
    if (m_phase == 0 || m_phase == 1)
        IntroduceLevel();
    assert(m_phase >= 0 && m_phase <= 2);
    m_elapsed += dt;
    if (m_loseScreen->IsDone())
        FinishLose();
    ClickNotches();
    KeepMusicPlaying();
}

// In Puzzle Mode every notch a drag passes clicks.
void GameScreen::ClickNotches() {
    if (m_mode != MODE_Puzzle || m_currentWheel == nullptr || !m_currentWheel->m_notchClick)
        return;
    if (SoundEngine* engine = SoundEngineOrNull())
        engine->PlaySound(m_app->GetSoundBuffer(SOUND_Beep), 1.0f, 1.0f);
    // Lowered even when there is no sound engine. However many notches pass between two updates,
    // at most one click is heard.
    m_currentWheel->m_notchClick = false;
}

// Arcade Mode slides its banner in before each level; the other modes start
// at once.
void GameScreen::IntroduceLevel() {
    if (m_mode == MODE_Arcade) {
        // Runs every frame until the banner is done. Only the first finds it hidden and starts the
        // slide; later frames fall through to the IsDone test, so the tween is not started again.
        if (m_beginScreen->IsHidden()) {
            m_beginScreen->SetLevel(m_currentWheel->GetLevel());
            m_beginScreen->m_done = false;
            m_beginScreen->Show();
            m_beginScreen->SetPosition(1.0f, 0.0f);
            m_beginScreen->SetSize(0.6f, 0.4f);
            m_manager->AddMoveTween({m_beginScreen}, 1.0f, 0.2f, 0.3f, 0.3f, 0.3f, m_beginScreen,
                                    0);
        }
    } else {
        m_beginScreen->m_done = true;
    }
    if (!m_beginScreen->IsDone())
        return;
    m_beginScreen->Hide();
    // A new game was already set up by StartGame and only needs its state changed, while phase 1
    // comes from ContinueAfterLevelUp and has the wheel build its next level.
    if (m_phase == 0)
        m_currentWheel->SetGameState(WHEEL_PLAYING);
    else
        m_currentWheel->StartNextLevel();
    m_phase = 2;
    // The clock starts when play does, so the banner's time is not part of the level time in the
    // summary.
    m_elapsed = 0.0f;
}

// The lose message has run: either the game is over, or (the arcade
// penalty) play goes on.
void GameScreen::FinishLose() {
    // ShowNoMoreMoves sets this flag and OnGameLost clears it. Both flags are dropped again before
    // play resumes, so that a later loss ends the game.
    if (m_continueAfterLose) {
        m_loseScreen->m_continue = false;
        m_loseScreen->Reset();
        m_loseScreen->Hide();
        m_loseScreen->Disable();
        m_continueAfterLose = false;
        m_currentWheel->SetGameState(WHEEL_PLAYING);
        return;
    }
    m_loseScreen->Reset();
    StopMusicAndEffects();
    EnableButtons();
    const int score = static_cast<int>(m_scoreDisplay->GetScore());
    Nidget* next = m_flow->ScreenAfterGame(score, m_currentWheel->GetLevel());
    if (next != nullptr)
        m_manager->StartTransition(next, this, -720.0f, -1, 2, 1);
}

void GameScreen::KeepMusicPlaying() {
    SoundEngine* engine = SoundEngineOrNull();
    if (!m_musicOn || engine == nullptr || !engine->IsMusicStopped())
        return;
    const char* track = kGameTracks[EffectRandom::Below(2)];
    // The engine was given a pointer into m_musicData, so the music is stopped before the buffer
    // is cleared and refilled. The buffer is a member because the data must outlast this call.
    engine->StopMusic();
    m_musicData.clear();
    if (auto data = LoadDataFile(track))
        m_musicData = std::move(*data);
    // A fade-out may have left the music turned down; full volume is restored before the new track
    // starts.
    engine->SetMusicFade(1.0f);
    engine->PlayMusic(m_musicData.data(), m_musicData.size());
}

// Accepts null. A screen counts as showing only if it is registered with the manager and not
// hidden.
bool GameScreen::IsShowing(const Nidget* screen) const {
    return screen != nullptr && m_manager != nullptr && m_manager->IsRegistered(screen) &&
           !screen->IsHidden();
}

void GameScreen::OpenInGameMenu() {
    if (m_manager != nullptr)
        m_manager->AddScreen(m_flow->GetInGameMenu());
}

// Leaving the window pauses the game with the in-game menu, unless a level
// summary or the lose screen is up.
void GameScreen::OnPause() {
    // The application marks itself paused before it tells the screens, so
    // only "something else is up" counts here.
    const bool blocked =
        m_manager == nullptr || !m_manager->IsRegistered(this) || !m_manager->IsOnlyTopLevel(this);
    if (blocked || IsShowing(m_levelUpScreen) || IsShowing(m_loseScreen))
        return;
    OpenInGameMenu();
}

void GameScreen::OnClick(int, Nidget* sender) {
    if (sender == m_menuButton) {
        if (!IsShowing(m_flow->GetInGameMenu()) && !m_flow->IsOptionsShowing())
            OpenInGameMenu();
    } else if (sender == m_hintButton && m_currentWheel != nullptr) {
        // Arcade charges for a hint only when one appears.
        if (m_currentWheel->ShowHint() && m_mode == MODE_Arcade)
            m_arcadeWheel->ChargeHint();
    } else if (sender == m_undoButton) {
        // Undo goes straight to the puzzle wheel, since its button is shown in Puzzle Mode only.
        m_puzzleWheel->Undo();
    } else if (sender == m_resetButton) {
        ++m_resetsUsed;
        RestartGame();
    }
}

void GameScreen::OnTweenDone(int tag) {
    // The fade begun in ContinueAfterLevelUp has ended. The music is stopped first and the volume
    // raised after it, so the old track is not heard again at full strength.
    if (tag != TAG_MusicFaded)
        return;
    if (SoundEngine* engine = SoundEngineOrNull()) {
        engine->StopMusic();
        engine->SetMusicFade(1.0f);
    }
}

void GameScreen::SetMoves(int moves) {
    char text[32];
    std::snprintf(text, sizeof text, "Moves: %d", moves);
    // Back to the anchor first, so that the overrun is measured from there and a shift made for a
    // longer text does not remain. A text 0.15 wide ends at 1.00, which is 0.02 past 0.98, and
    // moves to x = 0.83.
    m_movesText->SetPosition(kMovesX, kMovesY);
    m_movesText->SetText(text);
    // A long count stays inside the window: the text moves left as far as
    // it would run past the right edge.
    const float over = m_movesText->GetX() + m_movesText->GetW() - kFrameRight;
    if (over > 0.0f)
        m_movesText->SetPosition(kMovesX - over, kMovesY);
}

// With `immediate` the ring takes the value at once; otherwise only the target changes and the
// ring moves towards it. The target is set in both cases, or the ring would drift back to the old
// one.
void GameScreen::SetProgress(float fraction, bool immediate) {
    if (immediate)
        m_progressRing->SetValue(fraction);
    m_progressRing->SetTarget(fraction);
}

void GameScreen::OnLevelComplete() {
    m_menuButton->Disable();
    m_hintButton->Disable();
    m_resetButton->Disable();
    m_undoButton->Disable();
    if (m_mode == MODE_Relaxed || m_mode == MODE_Arcade)
        m_currentWheel->AdvanceLevel();
    BonusScreen* summary = m_levelUpScreen->GetSummary();
    // Whole seconds, cut and not rounded: 83.9 gives 83.
    summary->m_time = static_cast<int>(m_elapsed);
    if (m_mode == MODE_Puzzle) {
        // The flag is set before the save, so that the file written includes this puzzle.
        MarkPuzzleSolved(m_puzzleNumber, false);
        m_flow->SavePuzzles();
        summary->m_count1 = GetPuzzle(m_puzzleNumber).moves;
        summary->m_count2 = m_puzzleWheel->m_moves;
        summary->m_count3 = m_resetsUsed;
    } else {
        summary->m_count1 = m_currentWheel->m_triples;
        summary->m_count2 = m_currentWheel->m_quads;
        summary->m_count3 = m_currentWheel->m_quintuplets;
    }
    // Shown only after its numbers are filled in, as the summary rates them when it opens. The
    // resets are cleared last because the summary has just taken them.
    m_levelUpScreen->Show();
    m_resetsUsed = 0;
}

// The final loss: with both continue flags false, FinishLose leaves for the next screen once the
// message has run. The buttons stay disabled until then.
void GameScreen::OnGameLost() {
    m_menuButton->Disable();
    m_hintButton->Disable();
    m_resetButton->Disable();
    m_undoButton->Disable();
    m_loseScreen->m_reason =
        m_mode == MODE_Arcade ? LoseScreen::REASON_OutOfTime : LoseScreen::REASON_NoMoreMoves;
    m_loseScreen->m_continue = false;
    m_continueAfterLose = false;
    m_loseScreen->Show();
}

// The loss that play survives: both flags are set, so FinishLose puts the same wheel back into
// play. The buttons are left as they are.
void GameScreen::ShowNoMoreMoves() {
    m_loseScreen->m_continue = true;
    m_loseScreen->m_reason = LoseScreen::REASON_NoMoreMoves;
    m_continueAfterLose = true;
    m_loseScreen->Show();
}

void GameScreen::ShowSpecialBlockHelp(int helpType) {
    if (m_manager != nullptr)
        m_help->ShowSpecialBlockHelp(helpType, true, m_manager);
}

void GameScreen::ContinueAfterLevelUp() {
    if (m_mode == MODE_Relaxed || m_mode == MODE_Arcade) {
        // The wheel's own level already rose in OnLevelComplete; the display follows only now,
        // when the summary is gone.
        m_levelDisplay->AddScore(1);
        m_phase = 1;
    } else if (m_mode == MODE_Puzzle) {
        Nidget* puzzles = m_flow->ReturnToPuzzles();
        m_manager->AddMusicFadeOut(1.0f, this, TAG_MusicFaded);
        m_manager->StartTransition(puzzles, this, 720.0f, 0, 2, 1);
    }
    EnableButtons();
    // Arcade starts a level with the ring half full, the other modes with it empty.
    m_progressRing->SetTarget(m_mode == MODE_Arcade ? 0.5f : 0.0f);
}

void GameScreen::StopMusicAndEffects() {
    // Cleared before the engine is stopped; if it stayed set, KeepMusicPlaying would find the
    // music stopped and start a new track. RestartGame sets it again.
    m_musicOn = false;
    if (SoundEngine* engine = SoundEngineOrNull())
        engine->StopMusic();
    if (m_manager != nullptr)
        m_manager->ClearAllEffects();
}

void GameScreen::EnableButtons() {
    m_menuButton->Enable();
    m_hintButton->Enable();
    m_resetButton->Enable();
    m_undoButton->Enable();
}

const char* GameScreen::GetScreenName() const {
    switch (m_mode) {
    case MODE_Arcade:
        return "Arcade game";
    case MODE_Puzzle:
        return "Puzzle game";
    default:
        return "Relaxed game";
    }
}
