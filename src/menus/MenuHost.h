#pragma once
// What the menus reach of the game: its resources, each other and the game
// screen (to move between them), the player's files, and the application's
// window (full screen or not, a message box, quitting). The application
// implements it.
#include "GameResources.h"

class GameScreen;
class HighScoreMenu;
class InGameMenu;
class MainMenu;
class OptionsMenu;
class PuzzleSelectMenu;
class ScreenManager;
class SoundEngine;
struct MessageBoxRequest;

class MenuHost : public GameResources {
public:
    virtual MainMenu* GetMainMenu() const = 0;
    virtual GameScreen* GetGameScreen() const = 0;
    virtual OptionsMenu* GetOptionsMenu() const = 0;
    virtual HighScoreMenu* GetHighScoreMenu() const = 0;
    virtual PuzzleSelectMenu* GetPuzzleSelectMenu() const = 0;
    virtual InGameMenu* GetPauseMenu() const = 0;
    // The player's files: options (with the help pages seen) and scores.
    virtual void SaveOptions() = 0;
    virtual void SaveScores() = 0;
    virtual ScreenManager* GetScreenManager() const = 0;
    virtual SoundEngine* GetSoundEngine() const = 0;
    virtual bool IsFullscreen() const = 0;
    // Switches the window at once; false when it could not.
    virtual bool SetFullscreen(bool fullscreen) = 0;
    // A message box over the game, with the system's cursor while it is up.
    virtual void ShowMessage(const MessageBoxRequest& request) = 0;
    virtual void RequestQuit() = 0;
    // The player's comfort choices, to change; saved with the settings of
    // this desktop (a file that cannot be written keeps them for this run).
    virtual ComfortOptions& GetComfortOptions() = 0;
    virtual void SaveComfortOptions() = 0;
};
