#pragma once
// What the game screen asks of the rest of the game: the screens a game
// goes on to when it ends, the in-game menu, and the player's files. The
// application wires these together.
class Nidget;

class GameFlow {
public:
    virtual ~GameFlow() = default;

    // The high score table the games of this mode enter (0 Relaxed, 1 Arcade).
    virtual void SelectScoreTable(int table) = 0;
    // Where a finished game goes: the high score table when the score
    // reaches it (the entry then waits for its name), else the main menu.
    virtual Nidget* ScreenAfterGame(int score, int level) = 0;
    // Back from a solved puzzle: the selection's preview shrinks back; the
    // screen to go to.
    virtual Nidget* ReturnToPuzzles() = 0;
    // The pause menu put over the game, and whether the options menu is up.
    virtual Nidget* GetInGameMenu() = 0;
    virtual bool IsOptionsShowing() const = 0;
    // The player's files: the solved puzzles, the options (help seen).
    virtual void SavePuzzles() = 0;
    virtual void SaveOptions() = 0;
};
