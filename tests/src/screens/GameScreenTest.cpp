// The game screen's flow: a new game on every entry, the Arcade banner, play
// held while something else is up, level complete with its summary, and the
// end of a game.
#include "GameFixture.h"

#include "BWheel.h"
#include "BWheelArcade.h"
#include "BonusScreen.h"
#include "GameBeginScreen.h"
#include "GameScreen.h"
#include "InGameMenu.h"
#include "LevelUpScreen.h"
#include "LoseScreen.h"
#include "MainMenu.h"
#include "ProgressRing.h"
#include "ScoreWidget.h"
#include "core/ScreenManager.h"
#include "widgets/Button.h"
#include "widgets/TextNidget.h"

namespace {

class GameScreenFlow : public GameFixture {};

} // namespace

TEST_F(GameScreenFlow, EveryEntryStartsAFreshRelaxedGameAtOnce) {
    EnterGame(MODE_Relaxed);
    EXPECT_EQ(game->GetCurrentWheel(), game->GetRelaxedWheel());
    EXPECT_FALSE(game->GetRelaxedWheel()->IsHidden());
    EXPECT_TRUE(game->GetArcadeWheel()->IsHidden());
    EXPECT_EQ(game->GetPhase(), 0);
    Frame();
    EXPECT_EQ(game->GetPhase(), 2); // no banner in Relaxed Mode
    EXPECT_EQ(game->GetRelaxedWheel()->m_gameState, WHEEL_PLAYING);
    EXPECT_TRUE(game->GetBeginScreen()->IsHidden());
    // Play a while, then come back in: level 1, score 0, ring empty.
    game->GetRelaxedWheel()->m_level = 4;
    game->GetScoreDisplay()->SetScore(500);
    game->GetProgressRing()->SetValue(0.7f);
    EnterGame(MODE_Relaxed);
    EXPECT_EQ(game->GetRelaxedWheel()->m_level, 1);
    EXPECT_EQ(game->GetScoreDisplay()->GetScore(), 0.0f);
    EXPECT_EQ(game->GetProgressRing()->GetValue(), 0.0f);
    EXPECT_EQ(game->GetLevelDisplay()->GetScore(), 1.0f);
}

TEST_F(GameScreenFlow, ArcadeSlidesItsBannerInWaitsAndSlidesItOut) {
    EnterGame(MODE_Arcade);
    Frame();
    GameBeginScreen* banner = game->GetBeginScreen();
    EXPECT_FALSE(banner->IsHidden());
    EXPECT_EQ(banner->GetLevelText()->GetText(), "Level 1");
    EXPECT_FLOAT_EQ(game->GetProgressRing()->GetValue(), 0.5f);
    Run(1.5f);
    EXPECT_EQ(game->GetPhase(), 0);
    Run(0.2f);
    EXPECT_EQ(game->GetPhase(), 2);
    EXPECT_TRUE(banner->IsHidden());
    EXPECT_EQ(game->GetArcadeWheel()->m_gameState, WHEEL_PLAYING);
}

TEST_F(GameScreenFlow, AnotherScreenBesideTheGameHoldsTime) {
    EnterGame(MODE_Relaxed);
    Run(1.0f);
    const float elapsed = game->GetElapsed();
    Nidget pause(0, 0, 1, 1);
    manager->AddScreen(&pause);
    Run(1.0f);
    EXPECT_FLOAT_EQ(game->GetElapsed(), elapsed);
    manager->RemoveScreen(&pause);
    Run(0.5f);
    EXPECT_GT(game->GetElapsed(), elapsed + 0.4f);
}

TEST_F(GameScreenFlow, ACompletedLevelShowsItsSummaryAndTheNextLevelFollows) {
    EnterGame(MODE_Relaxed);
    Run(3.0f); // the wheel drops in and settles
    BWheel* wheel = game->GetRelaxedWheel();
    wheel->m_quads = 3;
    wheel->m_quintuplets = 2;
    wheel->m_score = wheel->GetLevelTarget();
    wheel->CheckLevelComplete();
    Run(0.1f);
    LevelUpScreen* levelUp = game->GetLevelUpScreen();
    ASSERT_FALSE(levelUp->IsHidden());
    EXPECT_TRUE(game->GetMenuButton()->IsDisabled());
    EXPECT_EQ(wheel->m_level, 2);
    Run(2.5f); // the title, then the summary slides in and reveals
    EXPECT_EQ(levelUp->GetTitle()->GetText(), "Level Complete");
    BonusScreen* summary = levelUp->GetSummary();
    EXPECT_EQ(summary->m_count2, 3);
    Run(4.0f);
    EXPECT_EQ(summary->GetRevealStep(), 14);
    EXPECT_EQ(summary->GetValue(4)->GetText(), "Pretty Good");
    ClickAt(0.5f, 0.5f); // slides the summary out
    Run(0.5f);
    EXPECT_TRUE(levelUp->IsHidden());
    EXPECT_FALSE(game->GetMenuButton()->IsDisabled());
    EXPECT_EQ(game->GetLevelDisplay()->GetScore(), 2.0f);
    EXPECT_EQ(game->GetPhase(), 2);
    EXPECT_EQ(wheel->m_gameState, WHEEL_PLAYING);
    EXPECT_EQ(wheel->m_levelStartScore, wheel->m_score);
}

TEST_F(GameScreenFlow, ALostGameEndsOnTheMainMenu) {
    EnterGame(MODE_Relaxed);
    Run(0.1f);
    game->OnGameLost();
    LoseScreen* lose = game->GetLoseScreen();
    ASSERT_FALSE(lose->IsHidden());
    Run(4.1f);
    EXPECT_EQ(lose->GetStep(), 4); // "Game Over" waits for a click
    ClickAt(0.5f, 0.5f);
    Run(1.0f);
    EXPECT_TRUE(manager->IsRegistered(menu));
    EXPECT_FALSE(manager->IsRegistered(game));
}

TEST_F(GameScreenFlow, HintAndArcadePenaltyGoThroughTheButtons) {
    EnterGame(MODE_Arcade);
    Run(2.0f);
    BWheelArcade* arcade = game->GetArcadeWheel();
    const float before = arcade->m_progress;
    ClickCentreOf(game->GetHintButton());
    EXPECT_TRUE(arcade->m_hintActive);
    EXPECT_NEAR(arcade->m_progress, before - 30.0f, 1.0f);
}

// While blocks fall no hint can be shown, and Arcade charges nothing for it.
TEST_F(GameScreenFlow, AHintThatCannotAppearCostsNothing) {
    EnterGame(MODE_Arcade);
    Frame();
    BWheelArcade* arcade = game->GetArcadeWheel();
    ASSERT_TRUE(arcade->IsBusy()); // the wheel is still dropping in
    const float before = arcade->m_progress;
    ClickCentreOf(game->GetHintButton());
    EXPECT_FALSE(arcade->m_hintActive);
    EXPECT_FLOAT_EQ(arcade->m_progress, before);
}

// Over the level summary the Menu button is disabled, and so is its Escape.
TEST_F(GameScreenFlow, EscapeDoesNothingWhileTheMenuButtonIsDisabled) {
    EnterGame(MODE_Relaxed);
    Run(3.0f);
    BWheel* wheel = game->GetRelaxedWheel();
    wheel->m_score = wheel->GetLevelTarget();
    wheel->CheckLevelComplete();
    Run(0.1f);
    ASSERT_TRUE(game->GetMenuButton()->IsDisabled());
    manager->KeyDown(27);
    manager->KeyUp(27);
    Frame();
    EXPECT_FALSE(manager->IsRegistered(app->GetPauseMenu()));
    EXPECT_FALSE(game->GetLevelUpScreen()->IsHidden());
}
