#pragma once
// What a wheel reports to the screen it plays on: progress towards the level
// target, the move count, and the ends of levels and games. The owner may be
// absent (preview and help wheels play on their own).
class WheelOwner {
public:
    virtual ~WheelOwner() = default;
    // Fraction of the level target reached; immediate skips the animation.
    virtual void SetProgress(float fraction, bool immediate) = 0;
    virtual void SetMoves(int moves) = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnGameLost() = 0;
    // Arcade: the wheel had no move left and is emptied to refill.
    virtual void ShowNoMoreMoves() = 0;
    // The first appearance of a special block (a SpecialBlockHelpType): the
    // owner shows its help page if the player has not seen it yet.
    virtual void ShowSpecialBlockHelp(int helpType) = 0;
};
