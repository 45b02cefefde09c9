/*
 * Builds the application with a recording sound engine, a fixed random seed and its own save
 * folder, then drives it through the screen manager one frame at a time. Clicks are given as
 * fractions of the window and become pixel positions followed by mouse events between two frames.
 * The drawing check compares a normally drawn frame with a full redraw of the same moment. Set-up
 * order matters: resources and the viewport come before the screens, and the screen pointers are
 * fetched only once the screens are built.
 */
#include "GameFixture.h"

#include "FrameCapture.h"
#include "GameScreen.h"
#include "GlWindow.h"
#include "HelpFlags.h"
#include "MainMenu.h"
#include "Puzzles.h"
#include "Wheel.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"

#include <algorithm>
#include <cstdlib>

GameFixture::GameFixture() {
    GlWindow::Get();
    GameRandom::Seed(77);
    app = std::make_unique<GameTestApp>(1024, 768);
    sound = app->InstallRecordingSound();
    // Text is measured against the viewport: the game's own size, although
    // the test window is smaller, and before any screen measures its texts.
    app->SetOrtho();
    // A failure is recorded here, but the constructor still runs on to the end.
    EXPECT_TRUE(app->LoadResources());
    app->GetPlayerData().SetFolder(saves.Path().string());
    InitPuzzles();
    // Games start without their help pages unless a test asks for them.
    SetAllHelpSeen(true);
    app->CreateScreens();
    manager = app->GetScreenManager();
    game = app->GetGameScreen();
    menu = app->GetMainMenu();
}

// The help flags outlive the application, so they are put back for the next test. Screens are
// taken off the manager before the application goes.
GameFixture::~GameFixture() {
    SetAllHelpSeen(false);
    manager->RemoveAllScreens();
    manager->ApplyPending();
    app.reset();
}

void GameFixture::Frame(float dt) {
    manager->Frame(dt, false);
}

void GameFixture::Run(float seconds) {
    // The small tolerance keeps rounding in the summed time from adding a frame: 0.1 seconds gives
    // 5 frames, not 6. A part of a step counts as a full one, so 0.03 seconds gives 2.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
        Frame(0.02f);
}

void GameFixture::ClickAt(float x, float y) {
    app->SetMouse(static_cast<int>(x * static_cast<float>(app->GetWidth())),
                  static_cast<int>(y * static_cast<float>(app->GetHeight())));
    Frame();
    manager->MouseDown(0);
    manager->MouseUp(0);
    Frame();
}

void GameFixture::ClickCentreOf(const Nidget* n) {
    ClickAt(n->GetCentreX(), n->GetCentreY());
}

void GameFixture::EnterGame(int mode) {
    // The old screens go and the mode is prepared before the game screen is added; ApplyPending
    // then makes the change without waiting for a frame.
    manager->RemoveAllScreens();
    game->Prepare(mode);
    manager->AddScreen(game);
    manager->ApplyPending();
}

int GameFixture::ExpectPartsAsWhole(const std::string& what, int frames,
                                    const std::function<void(int)>& step, const Boxes& skipped) {
    const int w = app->GetWidth(), h = app->GetHeight();
    int inParts = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (step)
            step(frame);
        Frame();
        inParts += !manager->WasDrawnWhole();
        const FrameCapture parts = FrameCapture::Read(w, h);
        const std::vector<ScreenBox> boxes = skipped ? skipped() : std::vector<ScreenBox>{};
        // A step of zero seconds redraws the same moment, so differences come from the drawing and
        // not from movement. The next partial frame then starts from this whole picture, so errors
        // do not pile up.
        manager->RedrawWhole();
        manager->Frame(0.0f, true);
        const FrameCapture whole = FrameCapture::Read(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inBox = std::any_of(boxes.begin(), boxes.end(), [&](auto& b) {
                    return x >= int(b.left * w) && x <= int(b.right * w) && y >= int(b.top * h) &&
                           y <= int(b.bottom * h);
                });
                // The capture has three bytes per pixel. At 1024 x 768 the top left pixel is in
                // row 767 of the data, at byte 2356224.
                const size_t i = (size_t(h - 1 - y) * w + x) * 3; // bottom row first
                for (int c = 0; c < 3 && !inBox; ++c)
                    if (std::abs(parts.rgb[i + c] - whole.rgb[i + c]) > 1) {
                        // One differing pixel is enough: the check stops here, and the count
                        // covers only the frames run so far.
                        ADD_FAILURE() << what << " frame " << frame << " at " << x << "," << y;
                        return inParts;
                    }
            }
    }
    return inParts;
}

// A hidden nidget leaves out everything below it. Boxes are appended, so the caller's earlier
// entries stay.
void GameFixture::CollectWheelBoxes(const Nidget* n, std::vector<ScreenBox>* boxes) {
    if (n == nullptr || n->IsHidden())
        return;
    if (const auto* wheel = dynamic_cast<const Wheel*>(n))
        wheel->GetMovingBoxes(boxes);
    for (const Nidget* child : n->GetChildren())
        CollectWheelBoxes(child, boxes);
}
