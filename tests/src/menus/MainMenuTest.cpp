// The splash and the main menu: the way into a game, the quit question and
// the title music.
#include "GameFixture.h"
#include "GlWindow.h"

#include "GameScreen.h"
#include "MainMenu.h"
#include "QuitMenu.h"
#include "core/ScreenManager.h"
#include "widgets/Button.h"
#include "widgets/FadeInPictureNidget.h"

namespace {

class MainMenuFlow : public GameFixture {
protected:
    MainMenuFlow() {
        manager->RemoveAllScreens(); // the splash
        manager->AddScreen(menu);
        manager->ApplyPending();
        Frame();
    }
};

} // namespace

class Splash : public GameFixture {};

TEST_F(Splash, TheGameStartsOnTheSplashWhichHandsOverToTheMainMenu) {
    EXPECT_TRUE(manager->IsRegistered(app->GetSplash()));
    Run(5.5f); // 1 s in, 3 s hold, 1 s out
    EXPECT_TRUE(manager->IsRegistered(menu));
    EXPECT_FALSE(manager->IsRegistered(app->GetSplash()));
}

TEST_F(MainMenuFlow, RelaxedModeFadesTheMenuOutAndStartsAGame) {
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Relaxed));
    EXPECT_TRUE(menu->IsLeaving());
    // A second choice while the menu fades does nothing.
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Arcade));
    Run(0.6f);
    EXPECT_TRUE(manager->IsRegistered(game));
    EXPECT_FALSE(manager->IsRegistered(menu));
    EXPECT_EQ(game->GetMode(), MODE_Relaxed);
    EXPECT_TRUE(game->IsDisabled()); // until it has faded in
    Run(0.8f);
    EXPECT_FALSE(game->IsDisabled());
}

// Back on the title at once after a choice (as fast as a bot can be), the
// earlier choice's next screen ends its fade-in while the menu fades out
// for a new choice: that must not free the menu for a third choice, whose
// fade would end after the menu has left the screen (it crashed the game).
TEST_F(MainMenuFlow, AnEarlierChoiceEndingItsFadeDoesNotLetAThirdChoiceIn) {
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Relaxed));
    for (int i = 0; i < 100 && !manager->IsRegistered(game); ++i)
        Frame();
    manager->RemoveAllScreens(); // the game fades in off screen for 0.75 s
    manager->AddScreen(menu);
    manager->ApplyPending();
    Run(0.4f);
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Arcade)); // fades out for 0.5 s
    for (int i = 0; i < 100 && game->IsDisabled(); ++i)
        Frame();
    ASSERT_FALSE(game->IsDisabled());
    ASSERT_TRUE(manager->IsRegistered(menu)) << "still fading for Arcade";
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Puzzle));
    Run(1.0f);
    EXPECT_TRUE(manager->IsRegistered(game));
    EXPECT_FALSE(manager->IsRegistered(menu));
    EXPECT_EQ(game->GetMode(), MODE_Arcade);
}

TEST_F(MainMenuFlow, QuitAsksFirstAndNoGivesEveryButtonBack) {
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Quit));
    QuitMenu* quit = menu->GetQuitMenu();
    EXPECT_FALSE(quit->IsHidden());
    EXPECT_TRUE(menu->GetButton(MainMenu::BUTTON_Relaxed)->IsDisabled());
    ClickCentreOf(quit->GetNo());
    EXPECT_TRUE(quit->IsHidden());
    EXPECT_FALSE(menu->GetButton(MainMenu::BUTTON_Relaxed)->IsDisabled());
    EXPECT_FALSE(app->IsQuitting());
    ClickCentreOf(menu->GetButton(MainMenu::BUTTON_Quit));
    ClickCentreOf(quit->GetYes());
    EXPECT_TRUE(app->IsQuitting());
}

// Where the frame survives a swap, the title screen draws again only what
// its sparkles, buttons and cursor change: it must look as drawn whole,
// frame after frame, while the pointer passes over the buttons.
TEST_F(MainMenuFlow, DrawnInPartsItLooksAsDrawnWhole) {
    const GlWindow& window = GlWindow::Get();
    const int w = window.Width(), h = window.Height();
    app->fake().keepsFrame = true;
    app->Resize(w, h);
    Run(1.0f); // the sparkles in flight
    const int inParts = ExpectPartsAsWhole(
        "the title", 50, [&](int frame) { app->SetMouse(w * 6 / 10 + frame, h * frame / 50); });
    EXPECT_GT(inParts, 30);
}
