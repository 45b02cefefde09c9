#pragma once
// The level summary: a dark panel that reveals, one row at a time with
// counting numbers and sparkles, the level's time, three counts (triples,
// quads, quintuplets; or, for a puzzle, minimum moves, moves used and resets)
// and a skill rating. A click finishes the reveal at once or, once it is
// complete, slides the panel away.
#include "widgets/Nidget.h"

#include <string>

class LevelUpScreen;
class Overlay;
class GameResources;
class TextNidget;

class BonusScreen : public Nidget {
public:
    const char* GetScreenName() const override { return "bonus"; }
    static constexpr int kRows = 5;

    BonusScreen(GameResources* app, LevelUpScreen* levelUp);
    ~BonusScreen() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    void SetPosition(float x, float y) override;
    void OnShow() override;
    void Update(float dt) override;
    void MouseDown(int button) override;
    void ChildMouseDown(int button, Nidget* child) override;
    // A click anywhere goes on; so does Return or Space.
    bool IsFocusable() const override { return true; }
    void OnTweenDone(int tag) override;

    void SetPuzzleLayout(bool puzzle);
    // The rating for the numbers given (as shown when the summary opens).
    std::string Rate() const;
    int GetRevealStep() const { return m_revealStep; }
    TextNidget* GetLabel(int row) const { return m_rows[2 * row]; }
    TextNidget* GetValue(int row) const { return m_rows[2 * row + 1]; }

    int m_time = 0;
    int m_count1 = 0, m_count2 = 0, m_count3 = 0;

private:
    bool Ready(float wait);
    void Step();
    void Reveal(TextNidget* text);
    void CountTime();
    void CountRow(int* shown, int real, int row, float sparkleY);
    void Sparkle(float y);

    LevelUpScreen* m_levelUp;
    GameResources* m_app;
    TextNidget* m_title = nullptr;
    TextNidget* m_rows[2 * kRows] = {};
    Overlay* m_panel = nullptr;
    bool m_puzzleLayout = false;
    float m_revealTimer = 0.0f;
    int m_revealStep = 0;
    int m_shownTime = 0;
    int m_shownCount[3] = {0, 0, 0};
    bool m_skip = false;
    bool m_leaving = false; // sliding out: further clicks wait
    bool m_acted = false;   // a waiting step acted this frame
};
