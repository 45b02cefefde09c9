// Playing without a mouse: the keyboard focus over the menus, Escape to go
// back, the wheel's cell cursor and Shift with the arrows to move, a whole
// Relaxed level and a puzzle played with keys alone, undo in Puzzle Mode,
// and the mouse wheel over the wheel. Keys go in as window messages.
#include "GameFixture.h"

#include "BWheel.h"
#include "BWheelPuzzle.h"
#include "BonusScreen.h"
#include "GameScreen.h"
#include "InGameMenu.h"
#include "LevelUpScreen.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PieChunk.h"
#include "PuzzleTable.h"
#include "Puzzles.h"
#include "QuitMenu.h"
#include "SharedResources.h"
#include "WheelMove.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/SliderNidget.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Arrangement = std::vector<const PieChunk*>;

Arrangement Snapshot(const Wheel* wheel) {
    Arrangement cells;
    for (int r = 0; r < wheel->m_numRings; ++r)
        for (int s = 0; s < wheel->m_numSegments; ++s)
            cells.push_back(wheel->m_cells[r][s]);
    return cells;
}

class KeyboardPlay : public GameFixture {
protected:
    void Send(unsigned message, int vk) {
        app->WindowProc({nullptr, message, static_cast<uintptr_t>(vk), 0});
        app->ProcessInput();
    }
    void Down(int vk) { Send(WM_KEYDOWN, vk); }
    void Up(int vk) { Send(WM_KEYUP, vk); }
    // A key pressed and released, then a frame.
    void Press(int vk) {
        Down(vk);
        Up(vk);
        Frame();
    }
    void RunUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (float t = 0; t < seconds && !done(); t += 0.02f)
            Frame();
    }
    void Settle(Wheel* wheel) {
        RunUntil([wheel] { return wheel->IsAtRest() && !wheel->IsBusy(); });
    }
    // Moves the wheel's cursor with the arrows onto ring r, segment s.
    void CursorTo(Wheel* wheel, int r, int s) {
        ASSERT_EQ(manager->GetKeyFocus(), wheel);
        for (int i = 0; i < 2 * kMaxGridSide && wheel->GetKeyCell() / wheel->m_numSegments != r;
             ++i)
            Press(wheel->GetKeyCell() / wheel->m_numSegments < r ? VK_UP : VK_DOWN);
        for (int i = 0; i < kMaxGridSide && wheel->GetKeyCell() % wheel->m_numSegments != s; ++i)
            Press(VK_RIGHT);
        ASSERT_EQ(wheel->GetKeyCell(), r * wheel->m_numSegments + s);
    }
    // Shift held, the arrow pressed `times` times, Shift let go; then the
    // wheel settles.
    void ShiftMove(Wheel* wheel, int vk, int times) {
        Down(VK_SHIFT);
        for (int i = 0; i < times; ++i)
            Press(vk);
        Run(0.3f);
        Up(VK_SHIFT);
        Frame();
        Settle(wheel);
    }
    // A stored move of Puzzle Mode (or one of the move search's) made with
    // the keys: the shorter way round, a notch per press.
    void Play(Wheel* wheel, bool ring, int line, int notches) {
        const int n = ring ? wheel->m_numSegments : wheel->m_numRings;
        notches = ((notches % n) + n) % n;
        const bool forward = notches <= n - notches;
        if (ring)
            CursorTo(wheel, line, 0);
        else
            CursorTo(wheel, 0, line);
        ShiftMove(wheel, ring ? (forward ? VK_RIGHT : VK_LEFT) : (forward ? VK_UP : VK_DOWN),
                  forward ? notches : n - notches);
    }
    void StartPlaying(int mode) {
        EnterGame(mode);
        Run(0.5f);
        Press(VK_DOWN); // the first key shows the focus: on the wheel
        ASSERT_EQ(manager->GetKeyFocus(), game->GetCurrentWheel());
        Settle(game->GetCurrentWheel());
    }
};

} // namespace

TEST_F(KeyboardPlay, TheTitleScreenAndOptionsAreWalkedWithKeys) {
    manager->AddScreen(menu);
    manager->ApplyPending();
    Frame();
    EXPECT_EQ(manager->GetKeyFocus(), nullptr);
    Press(VK_DOWN); // shows the focus on the first button, moves nothing
    EXPECT_EQ(manager->GetKeyFocus(), menu->GetButton(MainMenu::BUTTON_Relaxed));
    EXPECT_TRUE(menu->GetButton(MainMenu::BUTTON_Relaxed)->IsHovered());
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(manager->GetKeyFocus(), menu->GetButton(MainMenu::BUTTON_Puzzle));
    Press(VK_UP);
    Press(VK_TAB);
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_EQ(manager->GetKeyFocus(), menu->GetButton(MainMenu::BUTTON_Options));
    // Moving the mouse hides the focus; the next key shows it where it was.
    app->SetMouse(10, 10);
    Frame();
    EXPECT_EQ(manager->GetKeyFocus(), nullptr);
    Press(VK_DOWN);
    EXPECT_EQ(manager->GetKeyFocus(), menu->GetButton(MainMenu::BUTTON_Options));
    Press(VK_RETURN);
    OptionsMenu* options = app->GetOptionsMenu();
    RunUntil([&] { return manager->IsRegistered(options) && !manager->IsTransitionActive(); });
    Frame();
    ASSERT_NE(manager->GetKeyFocus(), nullptr); // the focus moved onto the new screen
    // Down to the mute box, pressed with Space; a slider takes the arrows.
    for (int i = 0; i < 10 && manager->GetKeyFocus() != options->GetMute(); ++i)
        Press(VK_TAB);
    ASSERT_EQ(manager->GetKeyFocus(), options->GetMute());
    const bool muted = options->GetMute()->IsChecked();
    Press(VK_SPACE);
    EXPECT_NE(options->GetMute()->IsChecked(), muted);
    for (int i = 0; i < 10 && manager->GetKeyFocus() != options->GetSlider(0); ++i)
        Press(VK_TAB);
    ASSERT_EQ(manager->GetKeyFocus(), options->GetSlider(0));
    const float value = options->GetSlider(0)->GetValue();
    Press(VK_DOWN); // the sliders stand upright
    EXPECT_FLOAT_EQ(options->GetSlider(0)->GetValue(), std::min(value + 0.1f, 1.0f));
    Press(VK_UP);
    EXPECT_FLOAT_EQ(options->GetSlider(0)->GetValue(), value);
    // Escape is Back: the options close.
    Press(VK_ESCAPE);
    RunUntil([&] { return manager->IsRegistered(menu) && !manager->IsTransitionActive(); });
    EXPECT_FALSE(manager->IsRegistered(options));
}

TEST_F(KeyboardPlay, EscapeOpensAndClosesThePauseMenuAndCancelsTheQuitQuestion) {
    StartPlaying(MODE_Relaxed);
    auto* paused = static_cast<InGameMenu*>(app->GetInGameMenu());
    Press(VK_ESCAPE);
    Frame();
    ASSERT_TRUE(manager->IsRegistered(paused));
    EXPECT_EQ(game->GetCurrentWheel()->m_gameState, WHEEL_MENU);
    EXPECT_EQ(manager->GetKeyFocus(), paused->GetBack()); // the wheel is under the menu
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(manager->GetKeyFocus(), paused->GetQuit());
    Press(VK_RETURN);
    Frame();
    ASSERT_FALSE(paused->GetQuitMenu()->IsHidden());
    EXPECT_EQ(manager->GetKeyFocus(), paused->GetQuitMenu()->GetYes());
    Press(VK_ESCAPE); // "No"
    Frame();
    EXPECT_TRUE(paused->GetQuitMenu()->IsHidden());
    EXPECT_TRUE(manager->IsRegistered(paused));
    Press(VK_ESCAPE); // "Back"
    Frame();
    EXPECT_FALSE(manager->IsRegistered(paused));
    EXPECT_EQ(game->GetCurrentWheel()->m_gameState, WHEEL_PLAYING);
}

TEST_F(KeyboardPlay, ARelaxedLevelIsPlayedWithTheKeyboardAlone) {
    manager->SetDrawing(false);
    StartPlaying(MODE_Relaxed);
    Wheel* wheel = game->GetCurrentWheel();
    int moves = 0;
    for (; moves < 200 && wheel->m_level == 1; ++moves) {
        if (wheel->m_gameState != WHEEL_PLAYING) {
            // The level's summary waits for a key.
            Run(3.0f);
            Press(VK_RETURN);
            Run(1.0f);
            continue;
        }
        std::vector<Move> found;
        wheel->FindMoves(found);
        ASSERT_FALSE(found.empty()) << "no move left after " << moves;
        const Move& m = found.front();
        const int before = wheel->m_moves;
        if (m.kind == MOVE_Ring)
            Play(wheel, true, m.fromRing, m.fromSeg - m.toSeg);
        else
            Play(wheel, false, m.fromSeg, m.toRing - m.fromRing);
        EXPECT_EQ(wheel->m_moves, before + 1) << "the move stands";
        Settle(wheel);
    }
    EXPECT_EQ(wheel->m_level, 2) << moves << " moves";
    EXPECT_GT(moves, 3);
}

TEST_F(KeyboardPlay, APuzzleIsSolvedWithKeysAfterUndoingBackToItsStart) {
    game->m_puzzleNumber = 1;
    StartPlaying(MODE_Puzzle);
    auto* wheel = static_cast<BWheelPuzzle*>(game->GetCurrentWheel());
    std::vector<WheelMove> solution;
    ASSERT_TRUE(WheelMove::ParseList(PuzzleTable::Get(1).solution, solution));
    ASSERT_GE(solution.size(), 2u);
    Arrangement start = Snapshot(wheel);
    // All but the last move, then every one taken back: Control+Z and the
    // Undo button by keys.
    int presses = 0;
    for (size_t i = 0; i + 1 < solution.size(); ++i) {
        Play(wheel, solution[i].kind == WheelMove::Ring, solution[i].line, solution[i].amount);
        presses = wheel->m_moves;
    }
    ASSERT_GT(presses, 0);
    EXPECT_FALSE(game->GetUndoButton()->IsHidden());
    for (int i = 0; i < presses; ++i) {
        Down(VK_CONTROL);
        Press('Z');
        Up(VK_CONTROL);
        Settle(wheel);
    }
    EXPECT_EQ(wheel->m_moves, 0);
    EXPECT_EQ(Snapshot(wheel), start);
    Down(VK_CONTROL);
    Press('Z'); // nothing left to take back
    Up(VK_CONTROL);
    EXPECT_EQ(wheel->m_moves, 0);
    for (const WheelMove& move : solution)
        Play(wheel, move.kind == WheelMove::Ring, move.line, move.amount);
    RunUntil([&] { return wheel->m_gameState != WHEEL_PLAYING; });
    EXPECT_NE(wheel->m_gameState, WHEEL_PLAYING) << "solved";
    EXPECT_TRUE(wheel->MatchesGoal());
}

TEST_F(KeyboardPlay, AVineRefusesAKeyMoveAsItRefusesADrag) {
    StartPlaying(MODE_Relaxed);
    Wheel* wheel = game->GetCurrentWheel();
    wheel->m_cells[2][3]->m_locked = true;
    const Arrangement before = Snapshot(wheel);
    CursorTo(wheel, 2, 0);
    sound->played.clear();
    ShiftMove(wheel, VK_RIGHT, 1);
    EXPECT_EQ(Snapshot(wheel), before);
    EXPECT_EQ(wheel->m_moves, 0);
    ASSERT_FALSE(sound->played.empty());
    EXPECT_EQ(sound->played.front().buffer, app->GetSoundBuffer(SOUND_Creak));
    EXPECT_TRUE(wheel->m_cells[2][3]->m_flash);
}

TEST_F(KeyboardPlay, TheMouseWheelTurnsTheRingUnderThePointerANotchAStep) {
    game->m_puzzleNumber = 0; // every move stands in Puzzle Mode
    StartPlaying(MODE_Puzzle);
    Wheel* wheel = game->GetCurrentWheel();
    // Over the middle of the outer ring, at the bottom of the wheel.
    const int outer = wheel->m_numRings - 1;
    const float d = (wheel->m_innerRadius + (outer + 0.5f) * wheel->m_ringWidth) * 0.8f;
    app->SetMouse(512, static_cast<int>((0.5f + d) * 768));
    Frame();
    ASSERT_EQ(wheel->HitTest(), outer * wheel->m_numSegments);
    const PieChunk* block = wheel->m_cells[outer][0];
    app->WindowProc({nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(1) << 16, 0});
    app->ProcessInput();
    Settle(wheel);
    EXPECT_EQ(wheel->m_moves, 1);
    EXPECT_EQ(wheel->m_cells[outer][wheel->m_numSegments - 1], block) << "a notch clockwise";
    app->WindowProc({nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(0xFFFF) << 16, 0});
    app->ProcessInput();
    Settle(wheel);
    EXPECT_EQ(wheel->m_cells[outer][0], block) << "and back";
}
