/*
 * Builds the wheel under test on a screen that never draws, starts it and sets it to playing; the
 * random seed comes before the start, so each test gets the same deal.
 */
#include "WheelFixture.h"

#include "core/GameRandom.h"
#include "core/ScreenManager.h"

WheelFixture::WheelFixture(int width, int height) : host(width, height) {
    GameRandom::Seed(1234);
    host.Manager().SetDrawing(false);
    InstallWheel(new TestWheel(&owner));
    installed->StartGame(false, false, nullptr);
    installed->SetGameState(WHEEL_PLAYING);
}

WheelFixture::~WheelFixture() {
    Discard();
}

void WheelFixture::InstallWheel(Wheel* fresh) {
    Adopt(fresh);
    installed->SetPosition(0.1f, 0.1f);
    installed->SetSize(0.8f, 0.8f);
    installed->Init();
    auto recorder = std::make_unique<RecordingFeedback>();
    // Keep the plain pointer before the move: the wheel then owns the recorder, and the tests read
    // it through this one.
    feedback = recorder.get();
    installed->SetFeedback(std::move(recorder));
    screen->AddChild(installed);
    host.SetPlayScreen(screen);
    host.Manager().Register(screen);
    host.Manager().Relayout(host.GetWidth(), host.GetHeight());
}
