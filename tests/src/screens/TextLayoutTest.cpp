// Every text the game lays out stands inside its panel, or at least inside
// the window: the help pages, the unlock pop-up, the level summary, the
// moves counter with long counts, and every screen's own texts, measured
// with the game's real fonts at the game's size.
#include "GameFixture.h"

#include "BonusScreen.h"
#include "GameScreen.h"
#include "HelpPages.h"
#include "HelpScreenPuzzle.h"
#include "HelpScreenSpecialBlocks.h"
#include "HighScoreMenu.h"
#include "LevelUpScreen.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PopUp.h"
#include "PuzzleSelectMenu.h"
#include "core/ScreenManager.h"
#include "widgets/TextNidget.h"

#include <functional>
#include <string>

namespace {

struct Box {
    float left, top, right, bottom;
};

constexpr Box kWindow{0.0f, 0.0f, 1.0f, 1.0f};

class TextLayout : public GameFixture {
protected:
    // Every shown text of the tree, with the tree's name for messages.
    void ForEachText(const Nidget* n, const std::function<void(const TextNidget&)>& check) {
        if (n->IsHidden())
            return;
        if (const auto* text = dynamic_cast<const TextNidget*>(n); text && !text->GetText().empty())
            check(*text);
        for (const Nidget* child : n->GetChildren())
            ForEachText(child, check);
    }
    static void ExpectInside(const TextNidget& t, const Box& box, const std::string& where) {
        const float eps = 1e-4f;
        EXPECT_GE(t.GetX(), box.left - eps) << where << ": \"" << t.GetText() << "\"";
        EXPECT_LE(t.GetX() + t.GetW(), box.right + eps) << where << ": \"" << t.GetText() << "\"";
        EXPECT_GE(t.GetY(), box.top - eps) << where << ": \"" << t.GetText() << "\"";
        EXPECT_LE(t.GetY() + t.GetH(), box.bottom + eps) << where << ": \"" << t.GetText() << "\"";
    }
    void ExpectAllInside(const Nidget* screen, const Box& box, const std::string& where) {
        ForEachText(screen, [&](const TextNidget& t) { ExpectInside(t, box, where); });
    }
};

} // namespace

// The help panel is (0.05, 0.05, 0.7, 0.9); texts keep clear of its edge.
TEST_F(TextLayout, EveryHelpPageFitsItsPanel) {
    EnterGame(MODE_Relaxed);
    const Box panel{0.05f, 0.05f, 0.75f, 0.95f};
    HelpScreenSpecialBlocks* help = game->GetHelpScreen();
    for (int page = 0; page < HELP_NumScreens; ++page) {
        help->ShowSpecialBlockHelp(page, false, manager);
        Frame();
        ASSERT_EQ(help->GetPage(), page);
        ExpectAllInside(help, panel, gHelpPages[page].title);
        manager->RemoveScreen(help);
        Frame();
    }
}

// The puzzle pages' small goal wheel stays below the title.
TEST_F(TextLayout, ThePuzzleGoalWheelLeavesTheTitleClear) {
    EnterGame(MODE_Relaxed);
    HelpScreenSpecialBlocks* help = game->GetHelpScreen();
    for (int page : {HELP_TypePuzzle1, HELP_TypePuzzle2}) {
        help->ShowSpecialBlockHelp(page, false, manager);
        Frame();
        const TextNidget* title = help->GetTitle();
        bool goalSeen = false;
        for (const Nidget* wheel : help->GetPuzzleHelp()->GetChildren()) {
            if (wheel->IsHidden() || wheel->GetW() > 0.5f)
                continue; // the big demonstration wheel
            goalSeen = true;
            // The wheel is drawn round inside its rectangle: 0.24 of its size
            // around its centre on a 4:3 window.
            const float radiusY = 0.24f * wheel->GetH();
            EXPECT_GT(wheel->GetCentreY() - radiusY, title->GetY() + title->GetH()) << page;
        }
        EXPECT_TRUE(goalSeen);
        manager->RemoveScreen(help);
        Frame();
    }
}

// The pop-up's panel is (0.2, 0.2, 0.6, 0.6).
TEST_F(TextLayout, TheUnlockPopUpFitsItsPanel) {
    PopUp* popUp = app->GetPuzzleSelectMenu()->GetPopUp();
    for (int n : {1, 2, 5, -1}) {
        popUp->SetMessage(n);
        popUp->Show();
        ExpectAllInside(popUp, {0.2f, 0.2f, 0.8f, 0.8f}, "pop-up " + std::to_string(n));
    }
}

// The longest counts a level or a long puzzle can show.
TEST_F(TextLayout, LongCountsStayInsideTheWindow) {
    EnterGame(MODE_Puzzle);
    Frame();
    for (int moves : {9, 10, 99, 100, 999}) {
        game->SetMoves(moves);
        ExpectAllInside(game, kWindow, "moves " + std::to_string(moves));
    }
    BonusScreen* summary = game->GetLevelUpScreen()->GetSummary();
    summary->SetPosition(0.0f, 0.0f);
    summary->m_time = 3599;
    summary->m_count1 = summary->m_count2 = summary->m_count3 = 999;
    for (bool puzzle : {false, true}) {
        summary->SetPuzzleLayout(puzzle);
        summary->OnShow();
        for (int step = 0; step < 20; ++step)
            summary->MouseDown(0), summary->Update(0.2f);
        ExpectAllInside(summary, {0.175f, 0.175f, 0.825f, 0.775f}, "summary");
    }
}

TEST_F(TextLayout, EveryMenuScreenFitsTheWindow) {
    const Nidget* screens[] = {app->GetMainMenu(), app->GetOptionsMenu(), app->GetHighScoreMenu(),
                               app->GetPuzzleSelectMenu()};
    for (const Nidget* screen : screens) {
        manager->RemoveAllScreens();
        manager->AddScreen(const_cast<Nidget*>(screen));
        manager->ApplyPending();
        Frame();
        ExpectAllInside(screen, kWindow, "menu");
    }
}
