#pragma once
// One simulated game of Relaxed or Arcade Mode on the real wheel, without a
// window, a picture or a sound: the bot moves, the wheel runs its frames, and
// each level's figures are written down. It is the wheel's owner, as the game
// screen is in the game: a finished level starts the next one at once.
#include "SimBot.h"
#include "WheelOwner.h"

#include <memory>
#include <string>
#include <vector>

class BWheel;

struct SimLevel {
    int level = 0;
    int moves = 0;        // moves the wheel took
    int score = 0;        // points scored in the level
    int deepestCombo = 0; // the longest cascade
    int bombs = 0, superBombs = 0, charges = 0;
    int chargesUsed = 0;
    int vines = 0, tough = 0; // appearances on the wheel
    int penalties = 0;        // arcade: no move left, the wheel was emptied
    double seconds = 0.0;     // play time
    bool completed = false;
};

struct SimSettings {
    bool arcade = false;
    int levels = 10; // a game that gets this far ends there
    SimBot::Style style = SimBot::STYLE_Best;
    float thinkSeconds = 1.5f; // time the bot takes before each move
    int maxMovesPerLevel = 2000;
};

class SimGame : public WheelOwner {
public:
    SimGame(const SimSettings& settings, uint32_t seed);
    ~SimGame() override;

    // Plays the game to its end.
    void Play();

    const std::vector<SimLevel>& GetLevels() const { return m_levels; }
    // "lost: no moves", "lost: out of time", "levels done", "stuck".
    const std::string& GetEnding() const { return m_ending; }
    int GetDealsDrawn() const;
    int GetDealsWithoutMove() const;

    void SetProgress(float, bool) override {}
    void SetMoves(int) override {}
    void OnLevelComplete() override { m_levelDone = true; }
    void OnGameLost() override { m_lost = true; }
    void ShowNoMoreMoves() override { ++m_level.penalties; }
    void ShowSpecialBlockHelp(int) override {}

private:
    void RunFrames(float seconds);
    void RunToRest();
    void Watch();
    bool PlayOneMove();
    void FinishLevel(bool completed);

    SimSettings m_settings;
    SimBot m_bot;
    std::unique_ptr<BWheel> m_wheel;
    std::vector<SimLevel> m_levels;
    SimLevel m_level; // the level being played (the wheel's feedback counts into it)
    int m_levelStartScore = 0;
    int m_vinesNow = 0, m_toughNow = 0;
    bool m_levelDone = false, m_lost = false;
    std::string m_ending;
};
