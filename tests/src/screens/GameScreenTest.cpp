// The game screen's flow: a new game on every entry, the Arcade banner, play
// held while something else is up, level complete with its summary, and the
// end of a game.
#include "FrameCapture.h"
#include "GameFixture.h"
#include "GlWindow.h"

#include "BWheel.h"
#include "BWheelArcade.h"
#include "BWheelPuzzle.h"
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

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class GameScreenFlow : public GameFixture {
protected:
    int w = GlWindow::Get().Width(), h = GlWindow::Get().Height();

    // A Relaxed game dealt and at rest, on a frame kept through a swap as
    // the game keeps it to draw in parts.
    Wheel* RestingRelaxedWheel() {
        app->fake().keepsFrame = true;
        app->Resize(w, h);
        EnterGame(MODE_Relaxed);
        Run(3.0f);
        return game->GetCurrentWheel();
    }
    // The game's wheels, where the glints may differ.
    std::vector<ScreenBox> WheelBoxes() const {
        std::vector<ScreenBox> boxes;
        CollectWheelBoxes(game->GetCurrentWheel(), &boxes);
        CollectWheelBoxes(game->GetTargetWheel(), &boxes);
        return boxes;
    }
    int ExpectPartsAsWhole(const std::string& what, int frames,
                           const std::function<void(int)>& step = {}) {
        return GameFixture::ExpectPartsAsWhole(what, frames, step, [this] { return WheelBoxes(); });
    }
    // The frame as it stands painted whole, none of it from a copy.
    FrameCapture PaintedWhole() {
        manager->SetPartialRedraw(false);
        manager->Frame(0.0f, true);
        manager->SetPartialRedraw(true);
        return FrameCapture::Read(w, h);
    }
};

// Two blocks of the second ring with different pictures swap pictures, as
// the wheel rests.
void SwapTwoBodyPictures(Wheel* wheel) {
    PieChunk* first = wheel->m_cells[1][0];
    PieChunk* other = nullptr;
    for (int s = 1; s < wheel->m_numSegments && other == nullptr; ++s)
        if (wheel->m_cells[1][s]->m_bodyTexture != first->m_bodyTexture)
            other = wheel->m_cells[1][s];
    ASSERT_NE(other, nullptr);
    std::swap(first->m_bodyTexture, other->m_bodyTexture);
}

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

// Where the frame survives a swap, a game at rest draws again only its
// wheels, the ring's sparkles and what moves over the forest: frame after
// frame, in every mode (Arcade's ring drains, a puzzle shows its goal), with
// the pointer passing over the blocks, it must look as drawn whole. Drawn
// again, the glints take their next size and place, so inside a wheel's own
// box, which must be among the parts drawn, they may differ.
TEST_F(GameScreenFlow, AtRestDrawnInPartsItLooksAsDrawnWhole) {
    app->fake().keepsFrame = true;
    app->Resize(w, h);
    for (int mode : {MODE_Relaxed, MODE_Arcade, MODE_Puzzle}) {
        EnterGame(mode);
        Run(3.0f); // dealt, fallen in and at rest
        int inParts = 0;
        for (int frame = 0; frame < 60; ++frame) {
            app->SetMouse(w / 4 + frame * w / 120, h / 3 + frame * h / 180);
            Frame();
            const auto* changed = manager->GetChangedParts();
            inParts += changed != nullptr;
            const FrameCapture parts = FrameCapture::Read(w, h);
            // Each pixel of a wheel, top row first, and whether it was drawn.
            std::vector<char> wheelPixel(size_t(w) * h, 0);
            const Wheel* wheels[2] = {game->GetCurrentWheel(), game->GetTargetWheel()};
            for (const Wheel* wheel : wheels) {
                std::vector<ScreenBox> boxes;
                if (!wheel->IsHidden())
                    wheel->GetMovingBoxes(&boxes);
                for (const ScreenBox& b : boxes)
                    for (int y = int(b.top * h); y < int(b.bottom * h); ++y)
                        for (int x = int(b.left * w); x < int(b.right * w); ++x)
                            if (x >= 0 && y >= 0 && x < w && y < h)
                                wheelPixel[size_t(y) * w + x] = 1;
            }
            for (int y = 0; changed != nullptr && y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_TRUE(!wheelPixel[size_t(y) * w + x] ||
                                std::any_of(changed->begin(), changed->end(),
                                            [&](const auto& r) {
                                                return x >= r.x && x < r.x + r.w && y >= r.y &&
                                                       y < r.y + r.h;
                                            }))
                        << "mode " << mode << " frame " << frame << " wheel at " << x << "," << y;
            manager->RedrawWhole();
            manager->Frame(0.0f, true);
            const FrameCapture whole = FrameCapture::Read(w, h);
            size_t wheelPixels = 0, glintPixels = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = (size_t(h - 1 - y) * w + x) * 3; // read bottom row first
                    int most = 0;
                    for (int c = 0; c < 3; ++c)
                        most = std::max(most, std::abs(parts.rgb[i + c] - whole.rgb[i + c]));
                    ASSERT_TRUE(most <= 1 || wheelPixel[size_t(y) * w + x])
                        << "mode " << mode << " frame " << frame << " at " << x << "," << y;
                    wheelPixels += wheelPixel[size_t(y) * w + x];
                    glintPixels += most > 1;
                }
            // A wheel left out of its parts would differ almost everywhere.
            EXPECT_LT(glintPixels, wheelPixels / 10) << "mode " << mode << " frame " << frame;
        }
        EXPECT_GT(inParts, 40) << "mode " << mode;
    }
}

// At rest a wheel draws its blocks' bodies from a copy of its box: the frame
// must look as painting them does, and a block that changes while the wheel
// rests must show at once, not the copy of the block before.
TEST_F(GameScreenFlow, AtRestTheBodiesDrawnFromTheirCopyLookAsPainted) {
    Wheel* wheel = RestingRelaxedWheel();
    ASSERT_TRUE(wheel->IsAtRest());
    std::vector<FrameCapture> shown;
    for (int step = 0; step < 2; ++step) {
        if (step == 1)
            SwapTwoBodyPictures(wheel);
        Frame();
        manager->Frame(0.0f, true); // the bodies the same a second frame: taken
        manager->Frame(0.0f, true);
        ASSERT_TRUE(wheel->DrewBodiesFromCopy()) << "step " << step;
        shown.push_back(FrameCapture::Read(w, h));
        const FrameCapture painted = PaintedWhole();
        EXPECT_FALSE(wheel->DrewBodiesFromCopy()) << "step " << step;
        EXPECT_LE(shown.back().LargestDifference(painted), 1) << "step " << step;
    }
    EXPECT_GT(shown[0].LargestDifference(shown[1]), 64) << "the swap shows";
}

// Drawn from its copy, a wheel at rest writes over all beneath it, which a
// frame in parts then leaves undrawn there. When a block goes, the copy
// cannot be drawn: that frame is drawn whole at once and looks as painted.
TEST_F(GameScreenFlow, AFrameWhoseWheelCannotDrawItsCopyIsDrawnWhole) {
    Wheel* wheel = RestingRelaxedWheel();
    for (int i = 0; i < 3; ++i)
        manager->Frame(0.0f, true);
    ASSERT_TRUE(wheel->DrewBodiesFromCopy());
    ASSERT_FALSE(manager->WasDrawnWhole());
    wheel->m_cells[2][1]->m_visible = false; // the forest shows through its place
    manager->Frame(0.0f, true);
    EXPECT_FALSE(wheel->DrewBodiesFromCopy());
    EXPECT_TRUE(manager->WasDrawnWhole());
    const FrameCapture shown = FrameCapture::Read(w, h);
    EXPECT_LE(shown.LargestDifference(PaintedWhole()), 1);
}

// A magic essence clear: the blocks go, hundreds of sparkles, particles,
// clouds and score pop-ups fly, new blocks fall in. The frame is drawn in
// parts all through it (the wheel's box, where it all happens, and where
// the effects are), and must look as drawn whole everywhere but inside the
// wheel's box, where drawn again the glints take their next place.
TEST_F(GameScreenFlow, AMagicEssenceClearDrawnInPartsLooksAsDrawnWhole) {
    Wheel* wheel = RestingRelaxedWheel();
    wheel->ClearAllRings(true);
    size_t mostEffects = 0;
    const int inParts = ExpectPartsAsWhole("the clear", 90, [&](int) {
        mostEffects = std::max(mostEffects, wheel->GetEffects().size());
    });
    EXPECT_GT(mostEffects, 300u);
    EXPECT_GT(inParts, 30); // none before the wheel told its box while moving
}

// The panels over the game draw in parts too: the Arcade banner sliding in
// and out, the pause menu, a level's summary revealing its counts with
// sparkles, and the end of a lost game.
TEST_F(GameScreenFlow, ThePanelsOverTheGameDrawnInPartsLookAsDrawnWhole) {
    app->fake().keepsFrame = true;
    app->Resize(w, h);
    EnterGame(MODE_Arcade);
    EXPECT_GT(ExpectPartsAsWhole("the banner", 90), 40);
    EnterGame(MODE_Relaxed);
    Run(3.0f);
    ClickCentreOf(game->GetMenuButton());
    ASSERT_TRUE(manager->IsRegistered(app->GetPauseMenu()));
    EXPECT_GT(ExpectPartsAsWhole("the pause menu", 30), 20);
    ClickCentreOf(app->GetPauseMenu()->GetBack());
    Run(0.5f);
    BWheel* wheel = game->GetRelaxedWheel();
    wheel->m_quads = 3;
    wheel->m_score = wheel->GetLevelTarget();
    wheel->CheckLevelComplete();
    EXPECT_GT(ExpectPartsAsWhole("the level's summary", 300), 200);
    EnterGame(MODE_Relaxed);
    Run(0.5f);
    game->OnGameLost();
    EXPECT_GT(ExpectPartsAsWhole("the lost game", 200), 100);
}

// At rest the progress ring's band is drawn beneath the wheel, which then
// keeps it in its copy (of every tile its box touches): nothing of the wheel
// reaches the band, so the frame drawn from the copy is the very same as the
// one with the band drawn over a wheel painted afresh. Once the
// wheel reaches for the band (a hint points past the rim, the keyboard's
// cursor glows round a cell) the band is drawn over it again at once.
TEST_F(GameScreenFlow, TheRingsBandBeneathAWheelAtRestLooksAsOverIt) {
    Wheel* wheel = RestingRelaxedWheel();
    ProgressRing* ring = game->GetProgressRing();
    ASSERT_TRUE(ring->IsBandBeneath());
    Frame();
    EXPECT_TRUE(wheel->DrewBodiesFromCopy());
    const FrameCapture beneath = PaintedWhole();
    ring->SetInsideWheel(nullptr);
    EXPECT_FALSE(ring->IsBandBeneath());
    const FrameCapture over = PaintedWhole();
    EXPECT_EQ(over.LargestDifference(beneath), 0);

    ring->SetInsideWheel(wheel);
    Run(0.6f);
    ASSERT_TRUE(ring->IsBandBeneath());
    ASSERT_TRUE(wheel->ShowHint());
    Frame();
    EXPECT_FALSE(ring->IsBandBeneath()) << "a hint";
    Run(6.0f); // the hint gone
    ASSERT_TRUE(ring->IsBandBeneath());
    wheel->SetKeyFocus(true);
    Frame();
    EXPECT_FALSE(ring->IsBandBeneath()) << "the keyboard's cursor";
}
