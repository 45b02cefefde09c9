// Puzzle Mode: the set and its unlocking, the puzzle wheel, the selection
// menu, and a puzzle solved with the mouse.
#include "GameFixture.h"

#include "BWheelPuzzle.h"
#include "BonusScreen.h"
#include "GameScreen.h"
#include "LevelUpScreen.h"
#include "PieChunk.h"
#include "PopUp.h"
#include "PuzzleSelectMenu.h"
#include "Puzzles.h"
#include "core/ScreenManager.h"
#include "widgets/Button.h"
#include "widgets/PictureNidget.h"
#include "widgets/TextNidget.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Drives puzzle progress, the puzzle wheel, the selection menu and a whole solve through the
// objects the application itself uses. The tests work either by calling the progress functions
// directly or by placing the pointer and running frames. Menu tests first make the selection menu
// the current screen. The solving test then goes from a click on a puzzle, through the game screen
// and a drag on the wheel, to the summary and the saved file. Pointer positions are fractions of
// the window scaled to 1024 by 768 pixels.
class PuzzleMode : public GameFixture {
protected:
    PuzzleSelectMenu* puzzles() { return app->GetPuzzleSelectMenu(); }
    void EnterMenu() {
        manager->RemoveAllScreens();
        manager->AddScreen(puzzles());
        manager->ApplyPending();
        Frame();
    }
    // The game screen's wheel point at a bearing and distance, in window
    // units (the window is 4:3).
    void MouseOnWheel(float bearing, float d) {
        // Bearing 0 points towards larger y. The factor 0.75 is 768/1024, so a distance covers as
        // many pixels across as down: 614.4 times d. For bearing 120 and d 0.15, x is about 0.578
        // and y is 0.44, which gives pixel (592, 338).
        const float a = bearing * 3.14159265f / 180.0f;
        const float x = 0.5f + 0.8f * d * std::sin(a) * 0.75f, y = 0.5f + 0.8f * d * std::cos(a);
        app->SetMouse(static_cast<int>(std::lround(x * 1024)),
                      static_cast<int>(std::lround(y * 768)));
    }
};

} // namespace

// Two puzzles start open. The first solve opens two more, and the second opens none.
TEST_F(PuzzleMode, SolvingPuzzlesOpensMoreAndAnnouncesThem) {
    EnterMenu();
    EXPECT_TRUE(IsPuzzleUnlocked(1));
    EXPECT_FALSE(IsPuzzleUnlocked(2));
    PopUp* popUp = puzzles()->GetPopUp();
    MarkPuzzleSolved(0, false);
    EXPECT_TRUE(IsPuzzleUnlocked(3));
    EXPECT_FALSE(popUp->IsHidden());
    EXPECT_NE(popUp->GetMessage()->GetText().find("Congratulations, 2 new puzzles"),
              std::string::npos);
    popUp->Hide();
    MarkPuzzleSolved(1, false); // 2 solved: still four open
    EXPECT_TRUE(popUp->IsHidden());
    MarkPuzzleSolved(1, false); // again: nothing changes
    EXPECT_EQ(GetSolvedCount(), 2);
    // These twenty solves bring the count from 2 to 22, so the next one is the 23rd.
    for (int i = 2; i < 22; ++i)
        MarkPuzzleSolved(i, true);
    MarkPuzzleSolved(22, false); // the 23rd opens the last one
    EXPECT_NE(popUp->GetMessage()->GetText().find(", 1 new"), std::string::npos);
    popUp->Hide();
    MarkPuzzleSolved(23, false);
    EXPECT_TRUE(popUp->IsHidden());
    // With 24 and then 25 solved nothing is left to open, so the 24th solve stays silent and the
    // 25th announces the finished set.
    MarkPuzzleSolved(24, false);
    EXPECT_EQ(popUp->GetTitle()->GetText(), "Puzzles Clear!");
    EXPECT_STREQ(GetRatingText(GetPuzzle(24).rating), "Easy");
}

TEST_F(PuzzleMode, TheWheelIsLaidOutFromThePuzzle) {
    BWheelPuzzle wheel(nullptr, false);
    // The index must be set before StartGame, which takes the ring and segment counts from that
    // puzzle.
    wheel.m_puzzleIndex = 23;
    wheel.StartGame(false, false, nullptr);
    EXPECT_EQ(wheel.m_numRings, 6);
    EXPECT_EQ(wheel.m_numSegments, 8);
    EXPECT_NEAR(wheel.m_outerRadius, 0.06f + 6 * 0.06f, 1e-6f);
    EXPECT_EQ(wheel.m_cells[4][2]->m_colour, 5); // start ring 4: 11555522
    EXPECT_FALSE(wheel.MatchesGoal());
    // The flag alone changes no cells; FillWheel has to run again to lay out the goal in place of
    // the start.
    wheel.m_showTarget = true;
    wheel.FillWheel();
    EXPECT_TRUE(wheel.MatchesGoal());
    EXPECT_TRUE(wheel.m_allowAnyMove);
    EXPECT_FALSE(wheel.m_autoMatch);
    wheel.m_puzzleIndex = 0; // a smaller puzzle after a larger one
    wheel.FillWheel();
    EXPECT_EQ(wheel.m_numRings, 3);
}

TEST_F(PuzzleMode, TheMenuPreviewsOpenPuzzlesAndLocksTheOthers) {
    EnterMenu();
    EXPECT_EQ(puzzles()->GetPuzzleButton(0)->GetLabel()->GetText(), "1");
    EXPECT_EQ(puzzles()->GetPuzzleButton(1)->GetLabel()->GetText(), "2");
    EXPECT_EQ(puzzles()->GetPuzzleButton(2)->GetLabel()->GetText(), "?");
    // Button 5 is the sixth puzzle, beyond the two open at first. The click moves the preview to
    // it but, unlike a click on an open puzzle, does not make the menu busy.
    ClickCentreOf(puzzles()->GetPuzzleButton(5)); // locked: only a preview
    EXPECT_EQ(puzzles()->GetHovered(), 5);
    EXPECT_EQ(puzzles()->GetInfo()->GetText(), "Puzzle Locked");
    EXPECT_FALSE(puzzles()->GetLock()->IsHidden());
    EXPECT_FALSE(puzzles()->IsBusy());
    app->SetMouse(static_cast<int>(puzzles()->GetPuzzleButton(0)->GetCentreX() * 1024),
                  static_cast<int>(puzzles()->GetPuzzleButton(0)->GetCentreY() * 768));
    Frame();
    Frame();
    EXPECT_EQ(puzzles()->GetInfo()->GetText(), "Rating: Easy\nRequires: 1 move");
    EXPECT_FALSE(puzzles()->GetPreview()->IsHidden());
    EXPECT_TRUE(puzzles()->GetLock()->IsHidden());
    app->SetMouse(static_cast<int>(puzzles()->GetPuzzleButton(1)->GetCentreX() * 1024),
                  static_cast<int>(puzzles()->GetPuzzleButton(1)->GetCentreY() * 768));
    Frame();
    Frame();
    EXPECT_NE(puzzles()->GetInfo()->GetText().find("Requires: 4 moves"), std::string::npos);
}

TEST_F(PuzzleMode, APuzzleIsChosenSolvedByMouseAndSaved) {
    EnterMenu();
    ClickCentreOf(puzzles()->GetPuzzleButton(0));
    EXPECT_TRUE(puzzles()->IsBusy());
    Run(2.0f); // the preview grows, then the fade into the game
    ASSERT_TRUE(manager->IsRegistered(game));
    EXPECT_EQ(game->GetMode(), MODE_Puzzle);
    EXPECT_EQ(game->GetCurrentWheel(), game->GetPuzzleWheel());
    EXPECT_FALSE(game->GetTargetWheel()->IsHidden());
    EXPECT_TRUE(game->GetHintButton()->IsHidden());
    EXPECT_FALSE(game->GetResetButton()->IsHidden());
    Run(0.5f);
    // Ring 1 of "121/112/121" turned one notch (120 degrees) gives the goal.
    MouseOnWheel(120, 0.15f);
    Frame();
    manager->MouseDown(0);
    // Twelve steps of 10 degrees take the pointer from 120 to 0, one notch of a three-segment
    // wheel. With a 0.06 hub and rings 0.06 wide, 0.15 is the middle of ring 1, which spans 0.12
    // to 0.18.
    for (int i = 1; i <= 12; ++i) {
        MouseOnWheel(120.0f - 10.0f * i, 0.15f);
        Frame();
    }
    manager->MouseUp(0);
    Run(0.5f);
    // The whole drag counts as one move, however many frames it took.
    EXPECT_EQ(game->GetPuzzleWheel()->m_moves, 1);
    EXPECT_EQ(game->GetMovesText()->GetText(), "Moves: 1");
    EXPECT_TRUE(IsPuzzleSolved(0));
    EXPECT_FALSE(game->GetLevelUpScreen()->IsHidden());
    BonusScreen* summary = game->GetLevelUpScreen()->GetSummary();
    EXPECT_EQ(summary->m_count1, 1);
    EXPECT_EQ(summary->m_count2, 1);
    EXPECT_EQ(summary->Rate(), "Expert");
    // The file is read while the summary is still up, so progress must be written on solving and
    // not on leaving the game. It holds one byte for each of the 25 puzzles, 1 for solved.
    std::ifstream in(saves.Path() / "puzzles.bin", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 25u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
}
