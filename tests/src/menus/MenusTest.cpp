// The high score table with name entry, the options menu and the in-game
// menu.
#include "GameFixture.h"

#include "BoxRecorder.h"
#include "FrameCapture.h"

#include "FakePlatform.h"
#include "GameScreen.h"
#include "GlWindow.h"
#include "HelpFlags.h"
#include "HighScoreMenu.h"
#include "InGameMenu.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PuzzleSelectMenu.h"
#include "QuitMenu.h"
#include "ScoreWidget.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "media/SoundEngine.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/Overlay.h"
#include "widgets/SliderNidget.h"
#include "widgets/TextEntryNidget.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

class Menus : public GameFixture {
protected:
    void Enter(Nidget* screen) {
        manager->RemoveAllScreens();
        manager->AddScreen(screen);
        manager->ApplyPending();
        Frame();
    }
    HighScoreMenu* scores() { return app->GetHighScoreMenu(); }
    // The close box (a log-out's SIGTERM arrives as the same close): the
    // main loop takes the message and ends.
    void CloseWindow() {
        static_cast<FakePlatform*>(app->GetPlatform())->Post(WM_CLOSE);
        app->Run();
    }
    ScoreTable SavedTable(int table) {
        std::ifstream in(saves.Path() / "scores.bin", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
        EXPECT_EQ(ScoreFile::Parse(bytes, tables), 2 * kTableEntries);
        return tables[table];
    }
};

} // namespace

TEST_F(Menus, AQualifyingScoreIsEnteredByNameAndSaved) {
    EXPECT_FALSE(scores()->Qualifies(0, 1)); // equal to the tenth: not enough
    EXPECT_TRUE(scores()->Qualifies(500, 3));
    Enter(scores());
    EXPECT_EQ(scores()->GetEditingRow(), 5); // above 444, below 555
    EXPECT_TRUE(scores()->GetNext()->IsHidden());
    TextEntryNidget* field = scores()->GetNameField(5);
    EXPECT_EQ(field->GetText(), "Enter Name");
    EXPECT_EQ(manager->GetFocus(), field);
    for (char key : std::string("Winifred the Great"))
        manager->KeyDown(key);
    manager->KeyDown(VK_RETURN);
    Frame();
    EXPECT_EQ(scores()->GetEditingRow(), -1);
    EXPECT_FALSE(scores()->GetNext()->IsHidden());
    const ScoreEntry& entry = scores()->GetTable(HighScoreMenu::TABLE_Relaxed)[5];
    EXPECT_EQ(entry.name, "winifred t"); // ten characters at most
    EXPECT_EQ(entry.score, 500);
    EXPECT_EQ(scores()->GetTable(0)[9].score, 111); // the old tenth is gone
    EXPECT_TRUE(std::filesystem::exists(saves.Path() / "scores.bin"));
}

// The row being named glows behind its name, level and score until the name
// is in, whichever way the entry ends.
TEST_F(Menus, TheRowBeingNamedGlowsUntilItsNameIsIn) {
    const struct {
        const char* how;
        std::function<void()> finish;
    } cases[] = {
        {"Return", [&] { manager->KeyDown(VK_RETURN); }},
        {"Back", [&] { ClickCentreOf(scores()->GetBack()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_TRUE(scores()->Qualifies(500, 3));
        Enter(scores());
        ASSERT_TRUE(scores()->IsRowGlowShown());
        const int row = scores()->GetEditingRow();
        const Overlay* glow = scores()->GetRowGlow();
        const Nidget* name = scores()->GetNameField(row);
        const Nidget* score = scores()->GetScoreText(row);
        EXPECT_LT(glow->GetX(), name->GetX());
        EXPECT_GT(glow->GetX() + glow->GetW(), score->GetX());
        EXPECT_LE(glow->GetY(), name->GetY());
        EXPECT_GT(glow->GetY() + glow->GetH(), name->GetY() + 0.03f);
        EXPECT_LT(glow->GetY() + glow->GetH(), name->GetY() + 0.06f); // not the next row
        manager->KeyDown('a');
        Frame();
        EXPECT_TRUE(scores()->IsRowGlowShown());
        c.finish();
        Frame();
        EXPECT_FALSE(scores()->IsRowGlowShown());
    }
}

// The glow is drawn over the background and under the row: the margin left of
// the name lightens while the name is typed and not after.
TEST_F(Menus, TheRowGlowLightensTheRowsMargin) {
    app->Resize(320, 240); // the whole frame in the test window
    EXPECT_TRUE(scores()->Qualifies(500, 3));
    Enter(scores());
    auto margin = [&] {
        EffectRandom::Seed(3);
        Frame(0.0f);
        const FrameCapture frame = FrameCapture::Read(320, 240);
        const int x = static_cast<int>(0.19f * 320);
        const int y = 239 - static_cast<int>((scores()->GetNameField(5)->GetY() + 0.025f) * 240);
        int sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += frame.rgb[(static_cast<size_t>(y) * 320 + x) * 3 + c];
        return sum;
    };
    const int typing = margin();
    manager->KeyDown(VK_RETURN);
    Frame();
    EXPECT_GT(typing, margin() + 60);
}

TEST_F(Menus, BackWithoutTypingKeepsThePromptAsTheName) {
    scores()->SelectTable(HighScoreMenu::TABLE_Arcade);
    EXPECT_TRUE(scores()->Qualifies(5000, 9));
    Enter(scores());
    EXPECT_EQ(scores()->GetEditingRow(), 0);
    EXPECT_EQ(scores()->GetTitle()->GetText(), "Arcade High Scores");
    ClickCentreOf(scores()->GetBack());
    EXPECT_EQ(scores()->GetTable(1)[0].name, "Enter Name");
    Run(1.0f);
    EXPECT_TRUE(manager->IsRegistered(menu));
}

TEST_F(Menus, ClosingTheWindowKeepsTheNameBeingTyped) {
    EXPECT_TRUE(scores()->Qualifies(500, 3));
    Enter(scores());
    for (char key : std::string("al"))
        manager->KeyDown(key);
    Frame();
    CloseWindow();
    const ScoreEntry entry = SavedTable(HighScoreMenu::TABLE_Relaxed)[5];
    EXPECT_EQ(entry.name, "al");
    EXPECT_EQ(entry.score, 500);
}

// Nothing typed yet (the prompt still stands), or the window closed on the
// way to the table: the score is kept as "Player".
TEST_F(Menus, ClosingTheWindowKeepsAScoreWithNoNameAsPlayer) {
    scores()->SelectTable(HighScoreMenu::TABLE_Arcade);
    EXPECT_TRUE(scores()->Qualifies(5000, 9));
    CloseWindow(); // before the high score screen was even reached
    const ScoreEntry entry = SavedTable(HighScoreMenu::TABLE_Arcade)[0];
    EXPECT_EQ(entry.name, "Player");
    EXPECT_EQ(entry.score, 5000);
    EXPECT_EQ(entry.level, 9);
}

TEST_F(Menus, ClosingTheWindowKeepsTheOptionsBeingChanged) {
    Enter(app->GetOptionsMenu());
    SliderNidget* effects = app->GetOptionsMenu()->GetSlider(OptionsMenu::SLIDER_Effects);
    effects->SetValue(0.75f);
    app->GetOptionsMenu()->OnValueChanged(effects);
    CloseWindow();
    std::ifstream in(saves.Path() / "options.cfg", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto options = OptionsRecord::Parse(bytes);
    ASSERT_TRUE(options.has_value());
    EXPECT_FLOAT_EQ(options->effectsVolume, 0.25f);
}

TEST_F(Menus, FullScreenSwitchesAtOnceAndNeedsARestartOnlyWhereItCannot) {
    for (const bool switchWorks : {true, false}) {
        app->PretendWindowOpen(true);
        auto* platform = static_cast<FakePlatform*>(app->GetPlatform());
        platform->switchWorks = switchWorks;
        platform->switches.clear();
        OptionsMenu* options = app->GetOptionsMenu();
        options->ShowFullscreen(true);
        Enter(options);
        BoxRecorder boxes;
        ClickCentreOf(options->GetFullscreen());
        EXPECT_FALSE(options->GetFullscreen()->IsChecked());
        EXPECT_EQ(app->IsFullscreen(), !switchWorks);
        EXPECT_EQ(platform->switches, switchWorks ? std::vector<bool>{false} : std::vector<bool>{});
        options->SetReturnScreen(menu);
        ClickCentreOf(options->GetBack());
        // The choice is kept for the next start either way.
        std::ifstream in(saves.Path() / "options.cfg", std::ios::binary);
        const auto saved = OptionsRecord::Parse({std::istreambuf_iterator<char>(in), {}});
        ASSERT_TRUE(saved.has_value());
        EXPECT_FALSE(saved->fullscreen);
        ASSERT_EQ(boxes.boxes.size(), switchWorks ? 0u : 1u);
        if (!switchWorks) {
            EXPECT_EQ(boxes.boxes[0].caption, "Restart Needed");
        }
        Run(1.0f);
    }
}

TEST_F(Menus, TheFullScreenKeyIsTheOptionsChoiceToo) {
    app->PretendWindowOpen(false);
    OptionsMenu* options = app->GetOptionsMenu();
    options->ShowFullscreen(false);
    Enter(options);
    static_cast<FakePlatform*>(app->GetPlatform())->Post(WM_KEYDOWN, VK_F11);
    app->RunIteration();
    EXPECT_TRUE(app->IsFullscreen());
    EXPECT_TRUE(options->GetFullscreen()->IsChecked());
    std::ifstream in(saves.Path() / "options.cfg", std::ios::binary);
    const auto saved = OptionsRecord::Parse({std::istreambuf_iterator<char>(in), {}});
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->fullscreen);
}

TEST_F(Menus, OptionsTurnSlidersIntoVolumesAndSaveOnBack) {
    SetAllHelpSeen(false);
    Enter(app->GetOptionsMenu());
    EXPECT_TRUE(app->GetOptionsMenu()->GetHelp()->IsChecked());
    OptionsMenu* options = app->GetOptionsMenu();
    SliderNidget* effects = options->GetSlider(OptionsMenu::SLIDER_Effects);
    EXPECT_FLOAT_EQ(effects->GetValue(), 0.0f); // full volume at the top
    effects->SetValue(0.75f);
    options->OnValueChanged(effects);
    EXPECT_FLOAT_EQ(app->GetSoundEngine()->GetEffectsVolume(), 0.25f);
    EXPECT_EQ(sound->played.back().buffer, app->GetSoundBuffer(SOUND_Pop));
    // "In Game Help" unchecked marks every page seen, checked unseen again.
    ClickCentreOf(options->GetHelp());
    EXPECT_FALSE(AnyHelpUnseen());
    ClickCentreOf(options->GetHelp());
    EXPECT_TRUE(AnyHelpUnseen());
    options->SetReturnScreen(menu);
    ClickCentreOf(options->GetBack());
    EXPECT_TRUE(std::filesystem::exists(saves.Path() / "options.cfg"));
    Run(1.0f);
    EXPECT_TRUE(manager->IsRegistered(menu));
}

TEST_F(Menus, TheInGameMenuHoldsTheWheelAndGivesItBack) {
    EnterGame(MODE_Relaxed);
    Run(0.1f);
    Wheel* wheel = game->GetCurrentWheel();
    ASSERT_EQ(wheel->m_gameState, WHEEL_PLAYING);
    ClickCentreOf(game->GetMenuButton());
    InGameMenu* pause = app->GetPauseMenu();
    EXPECT_TRUE(manager->IsRegistered(pause));
    EXPECT_EQ(wheel->m_gameState, WHEEL_MENU);
    ClickCentreOf(game->GetMenuButton()); // covered by the panel: nothing
    const float elapsed = game->GetElapsed();
    Run(1.0f);
    EXPECT_FLOAT_EQ(game->GetElapsed(), elapsed);
    ClickCentreOf(pause->GetBack());
    Frame();
    EXPECT_FALSE(manager->IsRegistered(pause));
    EXPECT_EQ(wheel->m_gameState, WHEEL_PLAYING);
}

TEST_F(Menus, QuittingFromTheGameGoesToTheMainMenu) {
    EnterGame(MODE_Arcade);
    Run(0.1f);
    game->OnPause(); // the window was left
    InGameMenu* pause = app->GetPauseMenu();
    manager->ApplyPending();
    ASSERT_TRUE(manager->IsRegistered(pause));
    ClickCentreOf(pause->GetQuit());
    ClickCentreOf(pause->GetQuitMenu()->GetYes());
    Run(1.0f);
    EXPECT_TRUE(manager->IsRegistered(menu));
    EXPECT_FALSE(manager->IsRegistered(game));
}

TEST_F(Menus, AScoreThatDoesNotQualifyIsNotKeptForLater) {
    EXPECT_FALSE(scores()->Qualifies(0, 1));
    scores()->SelectTable(HighScoreMenu::TABLE_Arcade);
    Enter(scores());
    EXPECT_EQ(scores()->GetEditingRow(), -1);
}

TEST_F(Menus, LeavingTheWindowOpensTheInGameMenu) {
    EnterGame(MODE_Relaxed);
    Run(0.1f);
    app->SetPaused(true); // as the application does before telling the screens
    game->OnPause();
    app->SetPaused(false);
    manager->ApplyPending();
    EXPECT_TRUE(manager->IsRegistered(app->GetPauseMenu()));
}

// Score files of every damage the reading lets through (random bytes of
// random lengths, names of any bytes and no terminator), read as the game
// reads them at start and shown on the high score screen in both tables:
// each row shows its entry, a name only in letters the fonts can draw.
TEST_F(Menus, DamagedScoreFilesAreReadAndShownAsTheirEntries) {
    uint32_t seed = 2024;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int file = 0; file < 60; ++file) {
        std::vector<uint8_t> bytes((next() >> 8) % (ScoreFile::kSize + 100));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(next() >> 16);
        std::ofstream(saves.Path() / "scores.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        scores()->GetTable(0) = scores()->GetTable(1) = ScoreFile::DefaultTable();
        app->LoadScores();
        for (int table : {HighScoreMenu::TABLE_Relaxed, HighScoreMenu::TABLE_Arcade}) {
            scores()->SelectTable(table);
            Enter(scores());
            for (int row = 0; row < kTableEntries; ++row) {
                const ScoreEntry& entry = scores()->GetTable(table)[static_cast<size_t>(row)];
                const std::string shown = scores()->GetNameField(row)->GetText();
                EXPECT_EQ(shown, entry.name) << file << " " << row;
                for (char c : shown)
                    ASSERT_TRUE(c >= 32 && c < 127) << file << " " << row;
                EXPECT_GE(entry.score, 0);
                EXPECT_GE(entry.level, 0);
            }
        }
    }
}

// Where the frame survives a swap, a still menu draws nothing again, and a
// changing one only what changes: the options with the pointer over them
// and then the keyboard's focus stepping through them (a slider moved by a
// key), the high scores with a name being typed and its caret
// blinking, the puzzle menu under the pointer. Each must look as drawn
// whole, frame after frame.
TEST_F(Menus, EveryMenuDrawnInPartsLooksAsDrawnWhole) {
    const int w = GlWindow::Get().Width(), h = GlWindow::Get().Height();
    app->fake().keepsFrame = true;
    app->Resize(w, h);
    auto check = [&](const char* what, const std::function<void(int)>& step) {
        EXPECT_GT(ExpectPartsAsWhole(what, 40, step), 30) << what;
    };
    Enter(app->GetOptionsMenu());
    int sliderFocus = 0;
    check("options", [&](int frame) {
        // The pointer first; a move of it hides the keyboard's focus.
        if (frame < 16)
            app->SetMouse(w * frame / 16, h / 3 + h * frame / 32);
        else if (frame % 2 == 0)
            manager->KeyDown(VK_TAB);
        else if (dynamic_cast<SliderNidget*>(manager->GetKeyFocus()) != nullptr)
            manager->KeyDown(VK_RIGHT);
        sliderFocus += dynamic_cast<SliderNidget*>(manager->GetKeyFocus()) != nullptr;
    });
    EXPECT_GT(sliderFocus, 0);
    ASSERT_TRUE(scores()->Qualifies(500, 3));
    Enter(scores());
    check("high scores", [&](int frame) {
        if (frame % 5 == 0)
            manager->KeyDown('a' + frame / 5);
    });
    Enter(app->GetPuzzleSelectMenu());
    check("puzzle menu", [&](int frame) { app->SetMouse(w * frame / 40, h * frame / 40); });
}
