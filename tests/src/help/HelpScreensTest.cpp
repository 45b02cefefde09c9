// The help pages: sequences at the start of a game, "Hide This Help", the
// special-block page, and the scripted demonstrations.
#include "GameFixture.h"
#include "GlWindow.h"

#include "BWheelHelp.h"
#include "BWheelHelpPuzzle.h"
#include "GameScreen.h"
#include "HelpPages.h"
#include "HelpScreenBasic.h"
#include "HelpScreenPuzzle.h"
#include "HelpScreenSpecialBlocks.h"
#include "HelpTypes.h"
#include "LockPieChunk.h"
#include "ProgressRing.h"
#include "SpecialBlockHelpWheel.h"
#include "core/ScreenManager.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/TextNidget.h"

#include <string>
#include <vector>

namespace {

// Each test starts with no help marked as seen, so entering a game brings up its sequence. A test
// that wants an undisturbed start marks sequence 0 as seen first.
class HelpScreens : public GameFixture {
protected:
    HelpScreens() { SetAllHelpSeen(false); }
    HelpScreenSpecialBlocks* help() { return game->GetHelpScreen(); }
};

// Reads one segment from ring 0 upwards, a digit per colour, so colours 5, 2 and 7 give "527".
// This holds only for colours 0 to 9, and every cell of the segment must hold a block.
std::string ColumnText(const Wheel& w, int seg) {
    std::string text;
    for (int r = 0; r < w.m_numRings; ++r)
        text += static_cast<char>('0' + w.m_cells[r][seg]->m_colour);
    return text;
}

} // namespace

TEST_F(HelpScreens, AFirstRelaxedGameWalksThroughItsThreePages) {
    EnterGame(MODE_Relaxed);
    manager->ApplyPending();
    ASSERT_TRUE(manager->IsRegistered(help()));
    EXPECT_EQ(help()->GetTitle()->GetText(), "Control Part 1");
    EXPECT_FALSE(help()->GetNext()->IsHidden());
    EXPECT_FALSE(help()->GetSkip()->IsHidden());
    EXPECT_TRUE(help()->GetBack()->IsHidden());
    Run(0.5f);
    EXPECT_EQ(game->GetPhase(), 0); // the game waits for the help
    ClickCentreOf(help()->GetNext());
    EXPECT_EQ(help()->GetTitle()->GetText(), "Control Part 2");
    EXPECT_FALSE(help()->GetBack()->IsHidden());
    ClickCentreOf(help()->GetNext());
    EXPECT_EQ(help()->GetTitle()->GetText(), "Goal Normal Mode");
    EXPECT_FALSE(help()->GetOk()->IsHidden());
    EXPECT_TRUE(help()->GetNext()->IsHidden());
    // The tick has to come before Ok, because Ok closes the screen and the tick decides whether
    // the sequence counts as seen.
    ClickCentreOf(help()->GetHideThisHelp());
    ClickCentreOf(help()->GetOk());
    Frame();
    EXPECT_FALSE(manager->IsRegistered(help()));
    EXPECT_TRUE(IsHelpSequenceSeen(0));
    EXPECT_FALSE(IsHelpScreenSeen(9)); // a page seen in a sequence is not marked itself
    EXPECT_EQ(game->GetPhase(), 2);
    // The next Relaxed game shows no help; Arcade still does.
    EnterGame(MODE_Relaxed);
    manager->ApplyPending();
    EXPECT_FALSE(manager->IsRegistered(help()));
    // Arcade has a sequence of its own, so hiding the Relaxed one leaves it unseen.
    EnterGame(MODE_Arcade);
    manager->ApplyPending();
    EXPECT_TRUE(manager->IsRegistered(help()));
}

TEST_F(HelpScreens, ASpecialBlockPageShowsTheBlockAloneUntilHidden) {
    // Keeps the Relaxed sequence from opening, so that the help screen is free for the block's
    // page.
    SetHelpSequenceSeen(0, true);
    EnterGame(MODE_Relaxed);
    manager->ApplyPending();
    ASSERT_FALSE(manager->IsRegistered(help()));
    game->ShowSpecialBlockHelp(HELP_TypeLock);
    manager->ApplyPending();
    ASSERT_TRUE(manager->IsRegistered(help()));
    EXPECT_EQ(help()->GetTitle()->GetText(), "Lock Block");
    SpecialBlockHelpWheel* wheel = help()->GetHelpWheel();
    // The cast gives null if the cell holds another kind of block, and the assertion then ends the
    // test before the pointer is used.
    auto* vine = dynamic_cast<LockPieChunk*>(wheel->m_cells[2][3]);
    ASSERT_NE(vine, nullptr);
    EXPECT_TRUE(vine->m_visible);
    EXPECT_FALSE(wheel->m_cells[0][0]->m_visible);
    Run(1.5f); // the vine grows though the game is held
    EXPECT_EQ(vine->GetGrowthStep(), 13);
    ClickCentreOf(help()->GetHideThisHelp());
    ClickCentreOf(help()->GetOk());
    Frame();
    EXPECT_TRUE(IsHelpScreenSeen(HELP_TypeLock));
    // The page was hidden above, so asking for it again must register nothing.
    game->ShowSpecialBlockHelp(HELP_TypeLock);
    manager->ApplyPending();
    EXPECT_FALSE(manager->IsRegistered(help()));
}

TEST_F(HelpScreens, TheRingDemonstrationClearsAColumnAndRefillsIt) {
    BWheelHelp wheel(nullptr);
    wheel.SetPosition(0, 0);
    wheel.SetSize(0.8f, 0.8f);
    wheel.StartGame(true, false, nullptr);
    HelpScript script(true, false);
    script.Start();
    // At most 350 frames of 0.02 s, or 7 s: a script that gets stuck fails the assertion below
    // instead of hanging the test. The script steps before the wheel updates, so the wheel can act
    // on its input in the same frame.
    for (int frame = 0; frame < 350 && script.GetState() != 5; ++frame) {
        script.Step(0.02f, wheel);
        wheel.Update(0.02f);
    }
    ASSERT_EQ(script.GetState(), 5);
    // Another 3 s without the script let the refill come to rest before the colours are read.
    for (int frame = 0; frame < 150; ++frame)
        wheel.Update(0.02f);
    EXPECT_EQ(ColumnText(wheel, 1), "527");
    EXPECT_EQ(wheel.m_newBlockCount, 3);
}

TEST_F(HelpScreens, TheSegmentDemonstrationRefillsTheOuterRingInOrder) {
    BWheelHelp wheel(nullptr);
    // The wheel's variant has to agree with the script's first argument: false for segments here,
    // true for rings.
    wheel.m_variant = false;
    wheel.SetPosition(0, 0);
    wheel.SetSize(0.8f, 0.8f);
    wheel.StartGame(true, false, nullptr);
    HelpScript script(false, false);
    script.Start();
    // Gives the script up to 10 s and stops as soon as it reaches state 6. The colours are read at
    // once, with no settling frames.
    for (int frame = 0; frame < 500; ++frame) {
        script.Step(0.02f, wheel);
        wheel.Update(0.02f);
        if (script.GetState() == 6)
            break;
    }
    EXPECT_EQ(wheel.m_cells[2][2]->m_colour, 7);
    EXPECT_EQ(wheel.m_cells[2][3]->m_colour, 1);
    EXPECT_EQ(wheel.m_cells[2][4]->m_colour, 5);
}

TEST_F(HelpScreens, ThePuzzleDemonstrationsTurnTheStartIntoTheGoal) {
    for (bool rotation : {true, false}) {
        // The second argument picks the arrangement: false builds the start, true the goal. Only
        // the first wheel is stepped and updated, so the goal stays as it was made.
        BWheelHelpPuzzle wheel(nullptr, false), goal(nullptr, true);
        wheel.m_variant = goal.m_variant = rotation;
        wheel.StartGame(true, false, nullptr);
        goal.StartGame(true, false, nullptr);
        HelpScript script(rotation, true);
        script.Start();
        for (int frame = 0; frame < 800 && script.GetState() != 5; ++frame) {
            script.Step(0.02f, wheel);
            wheel.Update(0.02f);
        }
        // Two more seconds for the last move to finish, since all 18 cells are compared.
        for (int frame = 0; frame < 100; ++frame)
            wheel.Update(0.02f);
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 6; ++s)
                EXPECT_EQ(wheel.m_cells[r][s]->m_colour, goal.m_cells[r][s]->m_colour)
                    << rotation << " " << r << "," << s;
    }
}

TEST_F(HelpScreens, TheArcadeGoalRingRisesAndDrainsInTurn) {
    help()->ShowSpecialBlockHelp(HELP_TypeGoalArcade, false, manager);
    manager->ApplyPending();
    ProgressRing* ring = help()->GetRing();
    EXPECT_FLOAT_EQ(ring->GetValue(), 0.5f);
    std::vector<float> visited;
    for (int frame = 0; frame < 2000 && visited.size() < 9; ++frame) {
        // The target is read on both sides of the frame, so only changes are recorded. The opening
        // 0.5 is not in the list; the 0.5 at its end is the ring returning to where it began.
        const float before = ring->GetTarget();
        Frame();
        if (ring->GetTarget() != before)
            visited.push_back(ring->GetTarget());
    }
    const std::vector<float> expected = {0.3f, 0.4f, 0.2f, 0.35f, 0.33f, 0.55f, 0.53f, 0.75f, 0.5f};
    EXPECT_EQ(visited, expected);
}

// Every page of the three sequences and a special block's page, with their
// demonstrations running, is drawn in parts where the frame survives a swap,
// and must look as drawn whole everywhere but inside a wheel's box.
TEST_F(HelpScreens, EveryPageDrawnInPartsLooksAsDrawnWhole) {
    const int w = GlWindow::Get().Width(), h = GlWindow::Get().Height();
    app->fake().keepsFrame = true;
    app->Resize(w, h);
    auto page = [&](const std::string& what) {
        // Compares 40 frames with no action between them. The callback gathers the boxes of the
        // game's wheels as well as the help page's, since both can be on screen.
        const int inParts = ExpectPartsAsWhole(what, 40, {}, [this] {
            std::vector<ScreenBox> wheels;
            CollectWheelBoxes(game, &wheels);
            CollectWheelBoxes(help(), &wheels);
            return wheels;
        });
        // More than half of the frames must really have been drawn in parts; if all were drawn
        // whole, the comparison would prove nothing.
        EXPECT_GT(inParts, 20) << what;
    };
    for (int mode : {MODE_Relaxed, MODE_Arcade, MODE_Puzzle}) {
        SetAllHelpSeen(false);
        EnterGame(mode);
        manager->ApplyPending();
        ASSERT_TRUE(manager->IsRegistered(help()));
        // The page is compared before Next is looked at, so the last page is included: Relaxed
        // compares three and leaves at the third, where Next is hidden. Eight is only an upper
        // bound.
        for (int shown = 0; shown < 8; ++shown) {
            page(std::to_string(mode) + ": " + help()->GetTitle()->GetText());
            if (help()->GetNext()->IsHidden())
                break;
            ClickCentreOf(help()->GetNext());
        }
    }
    SetHelpSequenceSeen(0, true);
    EnterGame(MODE_Relaxed);
    game->ShowSpecialBlockHelp(HELP_TypeLock);
    manager->ApplyPending();
    page("the lock block's page");
}
