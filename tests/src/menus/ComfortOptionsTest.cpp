// The comfort page of the options: reached and used with keys, its choices
// saved in the settings of this desktop (never in the options file) and
// taking effect at once: calmer effects on the wheel and the title screen, a
// vine that turns red without flashing, larger help text.
#include "FrameCapture.h"
#include "GameFixture.h"

#include "BWheel.h"
#include "ComfortPage.h"
#include "GameScreen.h"
#include "HelpScreenSpecialBlocks.h"
#include "LockPieChunk.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/TextNidget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class Comfort : public GameFixture {
protected:
    Comfort() { app->GetPlayerData().SetConfigFolder(saves.Path().string() + "/config/"); }
    void Press(int vk) {
        manager->KeyDown(vk);
        manager->KeyUp(vk);
        Frame();
    }
    void TabTo(const Nidget* n) {
        for (int i = 0; i < 20 && manager->GetKeyFocus() != n; ++i)
            Press(VK_TAB);
        ASSERT_EQ(manager->GetKeyFocus(), n);
    }
    // Sparkles and particles on the wheel a second into a wheel-wide clear.
    std::pair<int, int> EffectsOfAClear() {
        EnterGame(MODE_Relaxed);
        Run(1.0f);
        Wheel* wheel = game->GetCurrentWheel();
        wheel->ClearAllRings(true);
        int sparkles = 0, particles = 0;
        for (float t = 0; t < 1.0f; t += 0.02f) {
            Frame();
            int s = 0, p = 0;
            for (const Effect* e : wheel->GetEffects()) {
                s += dynamic_cast<const FreeSparkle*>(e) != nullptr;
                p += e->IsParticle();
            }
            sparkles = std::max(sparkles, s);
            particles = std::max(particles, p);
        }
        return {sparkles, particles};
    }
};

} // namespace

TEST_F(Comfort, ThePageIsWalkedWithKeysAndItsChoicesAreSavedApartFromTheOptions) {
    OptionsMenu* options = app->GetOptionsMenu();
    manager->AddScreen(options);
    manager->ApplyPending();
    Frame();
    ComfortPage* page = options->GetComfortPage();
    EXPECT_TRUE(page->IsHidden());
    Press(VK_TAB);
    TabTo(options->GetMore());
    Press(VK_RETURN);
    EXPECT_FALSE(page->IsHidden());
    EXPECT_TRUE(options->GetBack()->IsHidden());
    TabTo(page->GetReducedMotion());
    Press(VK_SPACE);
    TabTo(page->GetLargeText());
    Press(VK_SPACE);
    EXPECT_TRUE(app->GetComfort().reducedMotion);
    EXPECT_FALSE(app->GetComfort().strongEmblems);
    EXPECT_TRUE(app->GetComfort().largeText);
    const DesktopSettings saved = app->GetPlayerData().LoadDesktopSettings();
    EXPECT_TRUE(saved.reducedMotion);
    EXPECT_TRUE(saved.largeText);
    EXPECT_FALSE(std::filesystem::exists(saves.Path() / "options.cfg"));
    // Escape leaves the page (its own Back), not the options.
    Press(VK_ESCAPE);
    EXPECT_TRUE(page->IsHidden());
    EXPECT_FALSE(options->GetBack()->IsHidden());
    EXPECT_TRUE(manager->IsRegistered(options));
    // Opened again, the page shows what was chosen.
    TabTo(options->GetMore());
    Press(VK_RETURN);
    ASSERT_FALSE(page->IsHidden());
    EXPECT_TRUE(page->GetReducedMotion()->IsChecked());
    EXPECT_TRUE(page->GetLargeText()->IsChecked());
}

TEST_F(Comfort, ReducedMotionCalmsAClearAndTheTitleScreen) {
    const auto normal = EffectsOfAClear();
    app->GetComfortOptions().reducedMotion = true;
    const auto calm = EffectsOfAClear();
    EXPECT_GT(normal.first, 0);
    EXPECT_LE(calm.first * 2, normal.first) << "sparkles " << calm.first << " / " << normal.first;
    // Particles are shed down to the calm limit before each update; one
    // update's new ones may pass it until the next.
    EXPECT_LE(calm.second * 2, normal.second)
        << "particles " << calm.second << " / " << normal.second;
    manager->RemoveAllScreens();
    manager->AddScreen(menu);
    manager->ApplyPending();
    Run(3.0f);
    int sparkles = 0;
    for (const Nidget* n : menu->GetChildren())
        for (const Effect* e : n->GetEffects())
            sparkles += dynamic_cast<const FreeSparkle*>(e) != nullptr;
    EXPECT_GT(sparkles, 0);
    EXPECT_LE(sparkles, MainMenu::kMaxSparkles / 3);
}

TEST_F(Comfort, AVineRefusingAMoveTurnsRedWithoutFlashing) {
    app->GetComfortOptions().reducedMotion = true;
    EnterGame(MODE_Relaxed);
    Run(1.0f);
    Wheel* wheel = game->GetCurrentWheel();
    auto* vine = new LockPieChunk(wheel->m_cells[1][1]->m_colour);
    delete wheel->m_cells[1][1];
    wheel->m_cells[1][1] = vine;
    vine->m_flash = true;
    std::vector<float> green;
    for (float t = 0; t < LockPieChunk::kFlashTime + 0.2f; t += 0.1f) {
        Run(0.1f);
        green.push_back(vine->m_overlayColour[1]);
    }
    EXPECT_EQ(vine->GetFlashPhase(), 0);
    // Red and steady for the flash's time, then as it was.
    const auto red = std::count(green.begin(), green.end(), green.front());
    EXPECT_LT(green.front(), 0.5f);
    EXPECT_GE(red, static_cast<long>(green.size()) - 3);
    EXPECT_EQ(green.back(), 1.0f);
}

TEST_F(Comfort, LargeTextEnlargesTheHelpPages) {
    HelpScreenSpecialBlocks* help = game->GetHelpScreen();
    help->ShowHelpSequence(0, false, manager);
    Frame();
    const float normal = help->GetBody()->GetH();
    app->GetComfortOptions().largeText = true;
    help->ShowPage();
    EXPECT_NEAR(help->GetBody()->GetH() / normal, ComfortOptions::kLargeTextScale, 0.35f);
    EXPECT_GT(help->GetBody()->GetH(), normal);
    // Every page's text stays above its buttons, however large.
    for (int sequence = 0; sequence < 3; ++sequence) {
        help->ShowHelpSequence(sequence, false, manager);
        for (int page = 0; page < 8; ++page) {
            Frame();
            const TextNidget* body = help->GetBody();
            EXPECT_LE(body->GetY() + body->GetH(), 0.85f) << sequence << "/" << help->GetPage();
            if (help->GetNext()->IsHidden())
                break;
            ClickCentreOf(help->GetNext());
        }
        manager->RemoveScreen(help);
        manager->ApplyPending();
    }
}

TEST_F(Comfort, StrongEmblemsDrawAnEmblemOverEveryBlock) {
    app->Resize(320, 240); // the whole frame in the test window
    EnterGame(MODE_Relaxed);
    Run(1.5f);
    // The same frame again (the same cosmetic chances, no time passing).
    auto draw = [&] {
        EffectRandom::Seed(3);
        Frame(0.0f);
        return FrameCapture::Read(320, 240);
    };
    const FrameCapture plain = draw();
    EXPECT_LE(draw().LargestDifference(plain), 2);
    app->GetComfortOptions().strongEmblems = true;
    const FrameCapture strong = draw();
    // White emblems with dark edges over the coloured blocks: about a tenth
    // of an emblem's cell changes a channel by that much on a light block.
    int changed = 0;
    for (size_t i = 0; i + 2 < plain.rgb.size(); i += 3) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(int(strong.rgb[i + c]) - int(plain.rgb[i + c])));
        changed += d > 80;
    }
    EXPECT_GT(changed, 320 * 240 / 200) << "of " << 320 * 240 << " pixels";
}
