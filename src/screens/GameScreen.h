#pragma once
// The screen every game is played on. It holds one wheel per mode, the
// progress ring, the score and level displays, the Hint, Menu and Reset
// buttons, the moves counter and the overlays shown between levels, and it
// runs a level's flow: the begin banner, play, level complete and lost. Each
// entry into the screen starts a new game of the mode it was prepared with.
#include "WheelOwner.h"
#include "widgets/Nidget.h"

#include <cstdint>
#include <memory>
#include <vector>

class BWheel;
class BWheelArcade;
class BWheelPuzzle;
class Button;
class GameBeginScreen;
class GameFlow;
class GameResources;
class HelpScreenSpecialBlocks;
class LevelUpScreen;
class LoseScreen;
class PictureNidget;
class ProgressRing;
class ScoreWidget;
class SoundEngine;
class TextNidget;
class Wheel;

enum GameMode { MODE_Relaxed = 3, MODE_Arcade = 4, MODE_Puzzle = 5 };

class GameScreen : public Nidget, public WheelOwner {
public:
    const char* GetScreenName() const override;
    GameScreen();
    ~GameScreen() override;

    void Draw(float dt) override;
    // Draws nothing itself: the background and the wheel are children.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }
    void Update(float dt) override;
    void Prepare(int mode) override;
    void Attach(ScreenManager* manager) override;
    void Detach() override;
    void OnPause() override;
    void OnClick(int button, Nidget* sender) override;
    void OnTweenDone(int tag) override;

    // Builds the screen once, at start-up, with the game's resources and
    // the way to the screens and files around a game.
    void Create(GameResources* app, GameFlow* flow);

    // What the wheel reports.
    void SetMoves(int moves) override;
    void SetProgress(float fraction, bool immediate) override;
    void OnLevelComplete() override;
    void OnGameLost() override;
    void ShowNoMoreMoves() override;
    void ShowSpecialBlockHelp(int helpType) override;

    // What the overlays and menus call.
    void ContinueAfterLevelUp();
    void StopMusicAndEffects();
    void EnableButtons();
    void RestartGame();

    int GetMode() const { return m_mode; }
    int GetPhase() const { return m_phase; }
    float GetElapsed() const { return m_elapsed; }
    Wheel* GetCurrentWheel() const { return m_currentWheel; }
    BWheel* GetRelaxedWheel() const { return m_relaxedWheel; }
    BWheelArcade* GetArcadeWheel() const { return m_arcadeWheel; }
    BWheelPuzzle* GetPuzzleWheel() const { return m_puzzleWheel; }
    BWheelPuzzle* GetTargetWheel() const { return m_targetWheel; }
    Button* GetResetButton() const { return m_resetButton; }
    Button* GetUndoButton() const { return m_undoButton; }
    int GetResetsUsed() const { return m_resetsUsed; }
    ProgressRing* GetProgressRing() const { return m_progressRing; }
    ScoreWidget* GetScoreDisplay() const { return m_scoreDisplay; }
    ScoreWidget* GetLevelDisplay() const { return m_levelDisplay; }
    LevelUpScreen* GetLevelUpScreen() const { return m_levelUpScreen; }
    LoseScreen* GetLoseScreen() const { return m_loseScreen; }
    GameBeginScreen* GetBeginScreen() const { return m_beginScreen; }
    Button* GetHintButton() const { return m_hintButton; }
    Button* GetMenuButton() const { return m_menuButton; }
    TextNidget* GetMovesText() const { return m_movesText; }
    HelpScreenSpecialBlocks* GetHelpScreen() const { return m_help.get(); }

    int m_puzzleNumber = 0;
    int m_savedWheelState = 1;

private:
    bool IsBlocked() const;
    SoundEngine* SoundEngineOrNull() const;
    Button* MakeButton(float x, float y, const char* label);
    void IntroduceLevel();
    void FinishLose();
    void KeepMusicPlaying();
    void HideOverlays();
    void StartPuzzle();
    void ClickNotches();
    bool IsShowing(const Nidget* screen) const;
    void OpenInGameMenu();

    std::vector<uint8_t> m_musicData;
    BWheel* m_relaxedWheel = nullptr;
    BWheelPuzzle* m_targetWheel = nullptr;
    BWheelPuzzle* m_puzzleWheel = nullptr;
    BWheelArcade* m_arcadeWheel = nullptr;
    Wheel* m_currentWheel = nullptr;
    GameResources* m_app = nullptr;
    GameFlow* m_flow = nullptr;
    Button* m_hintButton = nullptr;
    ProgressRing* m_progressRing = nullptr;
    ScoreWidget* m_scoreDisplay = nullptr;
    ScoreWidget* m_levelDisplay = nullptr;
    PictureNidget* m_background = nullptr;
    LevelUpScreen* m_levelUpScreen = nullptr;
    LoseScreen* m_loseScreen = nullptr;
    GameBeginScreen* m_beginScreen = nullptr;
    // A screen of its own, put beside the game when a page is due.
    std::unique_ptr<HelpScreenSpecialBlocks> m_help;
    Button* m_menuButton = nullptr;
    Button* m_resetButton = nullptr;
    Button* m_undoButton = nullptr;
    TextNidget* m_movesText = nullptr;
    int m_mode = MODE_Relaxed;
    bool m_musicOn = false;
    bool m_slideThroughCentre = false;
    bool m_allowAnyMove = false;
    float m_elapsed = 0.0f;
    int m_resetsUsed = 0;
    bool m_continueAfterLose = false;
    int m_phase = 0;
};
