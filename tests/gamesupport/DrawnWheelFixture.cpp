#include "DrawnWheelFixture.h"

#include "GlWindow.h"
#include "core/GameRandom.h"
#include "media/DataFolder.h"

DrawnWheelFixture::DrawnWheelFixture(int width, int height) {
    GlWindow::Get();
    GameRandom::Seed(1234);
    app = std::make_unique<GameTestApp>(width, height);
    sound = app->InstallRecordingSound();
    for (int i = 0; i < kSoundCount; ++i)
        gSounds.buffers[i] = static_cast<ALuint>(1000 + i);
    InstallWheel(new TestWheel(&owner));
    installed->StartGame(false, false, nullptr);
    installed->SetGameState(WHEEL_PLAYING);
}

DrawnWheelFixture::~DrawnWheelFixture() {
    Discard();
    app.reset();
    DataFolder::Set("");
    for (ALuint& buffer : gSounds.buffers)
        buffer = 0;
}

void DrawnWheelFixture::InstallWheel(Wheel* fresh) {
    Adopt(fresh);
    app->PlayOn(*screen, *installed);
}

void DrawnWheelFixture::LoadArt() {
    DataFolder::Set(ZANDREL_DATA_DIR);
    ASSERT_TRUE(app->LoadResources());
}
