/*
 * Sets up a wheel already in play on a test application, and calls Discard while that application
 * still exists.
 */
#include "DrawnWheelFixture.h"

#include "GlWindow.h"
#include "core/GameRandom.h"

DrawnWheelFixture::DrawnWheelFixture(int width, int height) {
    GlWindow::Get();
    // Seeded before the wheel is made, so its random draws repeat from run to run.
    GameRandom::Seed(1234);
    app = std::make_unique<GameTestApp>(width, height);
    sound = app->InstallRecordingSound();
    InstallWheel(new TestWheel(&owner));
    installed->StartGame(false, false, nullptr);
    installed->SetGameState(WHEEL_PLAYING);
}

DrawnWheelFixture::~DrawnWheelFixture() {
    Discard();
    app.reset();
}

void DrawnWheelFixture::InstallWheel(Wheel* fresh) {
    Adopt(fresh);
    app->PlayOn(*screen, *installed);
}

void DrawnWheelFixture::LoadArt() {
    // Must be in place before LoadResources reads from it.
    data = std::make_unique<ScopedDataFolder>(ZANDREL_DATA_DIR);
    ASSERT_TRUE(app->LoadResources());
}
