// The overlays between levels: the lose sequence and the summary's rating and
// reveal.
#include "GameFixture.h"

#include "BWheel.h"
#include "BonusScreen.h"
#include "GameScreen.h"
#include "LevelUpScreen.h"
#include "LoseScreen.h"
#include "LoseScreenPopup.h"
#include "ScoreWidget.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "widgets/TextNidget.h"

namespace {

// These tests start a Relaxed game, put its lose screen or level summary into a chosen state, and
// check what the player sees as time passes or a click arrives. Some drive a screen directly
// through its fields, Show and Update. Others go through the game screen and let whole frames run,
// so the hand-over back to play is covered too.
class BetweenLevels : public GameFixture {
protected:
    BetweenLevels() { EnterGame(MODE_Relaxed); }
    BonusScreen* Summary() { return game->GetLevelUpScreen()->GetSummary(); }
};

} // namespace

TEST_F(BetweenLevels, TheLoseMessageTakesFourSecondsAndAClickCannotShortenIt) {
    LoseScreen* lose = game->GetLoseScreen();
    lose->m_reason = LoseScreen::REASON_OutOfTime;
    lose->Show();
    Frame();
    EXPECT_EQ(lose->GetMessage()->GetText(), "Out Of Time");
    // Stops the test here if nothing played, since back() on an empty list is undefined.
    ASSERT_FALSE(sound->played.empty());
    EXPECT_EQ(sound->played.back().buffer, app->GetSoundBuffer(SOUND_GameLost));
    EXPECT_EQ(sound->played.back().gain, 2.0f);
    // Clicks while the message is still up; the two runs below then straddle the four-second mark,
    // at about 3.9 s and 4.1 s.
    lose->ChildMouseDown(0, lose->GetMessage());
    Run(3.9f);
    EXPECT_FALSE(lose->IsDone());
    EXPECT_TRUE(lose->GetPopup()->IsHidden());
    Run(0.2f);
    EXPECT_FALSE(lose->GetPopup()->IsHidden());
    lose->ChildMouseDown(0, lose->GetPopup());
    EXPECT_TRUE(lose->IsDone());
}

// The run of 4.2 s passes the point where the popup would otherwise appear, so a hidden popup
// means it was skipped and not merely late.
TEST_F(BetweenLevels, WithContinueSetPlayResumesWithoutThePanel) {
    game->ShowNoMoreMoves();
    Run(4.2f);
    LoseScreen* lose = game->GetLoseScreen();
    EXPECT_TRUE(lose->GetPopup()->IsHidden());
    EXPECT_TRUE(lose->IsHidden());
    EXPECT_TRUE(manager->IsRegistered(game));
    EXPECT_EQ(game->GetCurrentWheel()->m_gameState, WHEEL_PLAYING);
}

// The match rows fit m_count2 + 2 * m_count3: 3 + 4 = 7, and 11 + 10 = 21. The same three counts
// are weighed differently once the puzzle layout is set, so the layout must be chosen before Rate.
TEST_F(BetweenLevels, TheSkillRatingWeighsBigMatchesOrAPuzzlesThrift) {
    BonusScreen* s = Summary();
    const struct {
        bool puzzle;
        int time, c1, c2, c3;
        const char* rating;
    } cases[] = {
        {false, 0, 50, 3, 2, "Pretty Good"}, // b = 7; triples never count
        {false, 0, 0, 11, 5, "Expert"},      // b = 21
        {false, 0, 0, 16, 0, "Advanced"},    // b = 16
        {false, 0, 0, 5, 0, "Still Learning"}, {true, 9, 7, 7, 0, "Expert"}, // b = 22
        {true, 59, 7, 8, 1, "Adept"},                                        // 22 - 1 - 2 - 5 = 14
    };
    for (const auto& c : cases) {
        s->SetPuzzleLayout(c.puzzle);
        s->m_time = c.time;
        s->m_count1 = c.c1;
        s->m_count2 = c.c2;
        s->m_count3 = c.c3;
        EXPECT_EQ(s->Rate(), c.rating) << c.c1 << " " << c.c2 << " " << c.c3;
    }
    s->SetPuzzleLayout(true);
    EXPECT_EQ(s->GetLabel(1)->GetText(), "Minimum Moves");
    s->SetPuzzleLayout(false);
    EXPECT_EQ(s->GetLabel(3)->GetText(), "Qintuplets");
}

TEST_F(BetweenLevels, TheRevealCountsWithSparklesUnlessAClickSkipsIt) {
    BonusScreen* s = Summary();
    s->m_time = 125;
    s->m_count1 = 3;
    s->m_count2 = 1;
    s->m_count3 = 0;
    s->Show();
    // 2 + 25 + 2 + 3 + 2 + 1 + 2 + 1 + 2 = 40 steps of 0.15 s or more.
    for (int frame = 0; frame < 39; ++frame)
        s->Update(0.16f);
    // An update takes one step at most and carries no time over: 39 * 0.16 = 6.24 s would
    // otherwise cover 41 steps of 0.15 s and be finished already.
    EXPECT_EQ(s->GetRevealStep(), 13);
    s->Update(0.16f);
    EXPECT_EQ(s->GetRevealStep(), 14);
    EXPECT_EQ(s->GetValue(0)->GetText(), "2:05");
    EXPECT_EQ(s->GetValue(1)->GetText(), "3");
    // 25 ticks of the time (5 s each), 3 + 1 + 1 counts: one sparkle each.
    EXPECT_EQ(s->GetEffects().size(), 25u + 3u + 1u + 1u);
    // Drops the first reveal's sparkles so that the final count covers the skipped run alone.
    s->ClearEffects();
    s->Show();
    s->Update(0.16f);
    s->MouseDown(0);
    // Far shorter than a step, so only the click can account for the jump to the end.
    s->Update(0.001f);
    EXPECT_EQ(s->GetRevealStep(), 14);
    EXPECT_EQ(s->GetValue(0)->GetText(), "2:05");
    EXPECT_EQ(s->GetEffects().size(), 0u);
}

TEST_F(BetweenLevels, ADoubleClickOnTheSummaryEndsTheLevelOnce) {
    game->GetRelaxedWheel()->m_score = game->GetRelaxedWheel()->GetLevelTarget();
    game->OnLevelComplete();
    Run(10.0f); // title, slide-in, whole reveal
    ASSERT_EQ(Summary()->GetRevealStep(), 14);
    Summary()->MouseDown(0);
    // No frame runs between the clicks, so the second lands before the first has played out;
    // ending the level twice would show level 3.
    Summary()->MouseDown(0);
    Run(0.5f);
    EXPECT_EQ(game->GetLevelDisplay()->GetScore(), 2.0f);
}

// Were the continue state left over from the first game, the popup would stay hidden after four
// seconds and play would resume.
TEST_F(BetweenLevels, ANewGameForgetsAPendingArcadePenalty) {
    game->ShowNoMoreMoves();
    EnterGame(MODE_Relaxed);
    Run(0.1f);
    game->OnGameLost();
    Run(4.2f);
    EXPECT_FALSE(game->GetLoseScreen()->GetPopup()->IsHidden()); // "Game Over" waits
}
