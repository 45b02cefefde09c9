/*
 * Runs a wheel inside the application and its screen manager with no player present. The
 * constructor installs and starts a TestWheel; after that, tests either write cells directly or
 * send mouse positions and buttons and run frames, which takes input through the screen manager.
 * The application pointer, sound table and data folder are globals that the destructor resets, so
 * only one fixture may be alive at a time.
 */
#include "WheelFixture.h"

#include "GlWindow.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"

#include <cmath>

WheelFixture::WheelFixture(int width, int height) {
    // Frames run through the screen manager, which draws: into the hidden
    // test window.
    GlWindow::Get();
    GameRandom::Seed(1234);
    app = std::make_unique<GameTestApp>(width, height);
    gApp = app.get();
    sound = app->InstallRecordingSound();
    // No audio is loaded here: each sound gets its own non-zero number, so index 3 becomes 1003
    // and can be told from the others.
    for (int i = 0; i < kSoundCount; ++i)
        gSounds.buffers[i] = static_cast<ALuint>(1000 + i);
    InstallWheel(new TestWheel(&owner));
    installed->StartGame(false, false, nullptr);
    installed->SetGameState(WHEEL_PLAYING);
}

void WheelFixture::InstallWheel(Wheel* fresh) {
    // Skipped on the first call, when there is nothing to replace. Otherwise the manager drops the
    // screen before it is deleted, and the wheel goes before the screen it was played on.
    if (screen != nullptr) {
        app->GetScreenManager()->Unregister(screen);
        delete installed;
        delete screen;
    }
    screen = new Nidget(0, 0, 1, 1);
    installed = fresh;
    wheel = dynamic_cast<TestWheel*>(fresh);
    app->PlayOn(*screen, *installed);
}

WheelFixture::~WheelFixture() {
    app->GetScreenManager()->Unregister(screen);
    delete installed;
    delete screen;
    app.reset();
    gApp = nullptr;
    DataFolder::Set("");
    for (ALuint& buffer : gSounds.buffers)
        buffer = 0;
}

void WheelFixture::SetColours(const std::vector<std::vector<int>>& colours) {
    for (int r = 0; r < installed->m_numRings; ++r)
        for (int s = 0; s < installed->m_numSegments; ++s)
            Put(r, s, colours[r][s] < 0 ? nullptr : new PieChunk(colours[r][s]));
}

void WheelFixture::Put(int ring, int seg, PieChunk* block) {
    delete installed->m_cells[ring][seg];
    installed->m_cells[ring][seg] = block;
}

int WheelFixture::ColourAt(int ring, int seg) const {
    const PieChunk* block = installed->m_cells[ring][seg];
    return block ? block->m_colour : -1;
}

void WheelFixture::Frame(float dt) {
    app->GetScreenManager()->Frame(dt, false);
}

void WheelFixture::RunToRest(float limit) {
    // At least one frame runs even if the wheel is already at rest. The default 30 s allows about
    // 1500 frames; running out marks the test as failed but does not stop it.
    for (float t = 0; t < limit; t += 0.02f) {
        Frame(0.02f);
        if (installed->IsAtRest() && installed->GetPending().empty() &&
            installed->m_dragState == DRAG_IDLE)
            return;
    }
    ADD_FAILURE() << "the wheel did not come to rest";
}

void WheelFixture::MouseAt(float u, float v) {
    float x, y;
    installed->WheelToScreen(u, v, &x, &y);
    app->SetMouse(static_cast<int>(std::lround(x * static_cast<float>(app->GetWidth()))),
                  static_cast<int>(std::lround(y * static_cast<float>(app->GetHeight()))));
}

void WheelFixture::LoadArt() {
    DataFolder::Set(ZANDREL_DATA_DIR);
    ASSERT_TRUE(app->LoadResources());
}

void WheelFixture::Press() {
    app->GetScreenManager()->MouseDown(0);
}

void WheelFixture::Release() {
    app->GetScreenManager()->MouseUp(0);
}

// Segments lie 60 degrees apart, so dragging from segment 2 by -60 in 10 steps takes the bearing
// from 120 to 60, 6 degrees a frame. With release false the button stays down, and the caller has
// to let go.
void WheelFixture::DragAround(int ring, int seg, float degrees, int steps, bool release) {
    const float d = MidRadius(ring), b0 = static_cast<float>(seg) * 60.0f;
    auto at = [&](float bearing) {
        const float a = bearing * 3.14159265f / 180.0f;
        MouseAt(d * std::sin(a), d * std::cos(a));
    };
    at(b0);
    Frame();
    Press();
    for (int i = 1; i <= steps; ++i) {
        at(b0 + degrees * static_cast<float>(i) / static_cast<float>(steps));
        Frame();
    }
    if (release) {
        Release();
        Frame();
    }
}

// A distance of 0.06 is one ring: from ring 0 the mouse goes from radius 0.09 to 0.15, the middle
// of ring 1.
void WheelFixture::DragAlong(int ring, int seg, float distance, int steps, bool release) {
    const float a = static_cast<float>(seg) * 3.14159265f / 3.0f;
    auto at = [&](float d) { MouseAt(d * std::sin(a), d * std::cos(a)); };
    at(MidRadius(ring));
    Frame();
    Press();
    for (int i = 1; i <= steps; ++i) {
        at(MidRadius(ring) + distance * static_cast<float>(i) / static_cast<float>(steps));
        Frame();
    }
    if (release) {
        Release();
        Frame();
    }
}

std::string WheelFixture::GridText() const {
    std::string text;
    for (int r = 0; r < installed->m_numRings; ++r) {
        for (int s = 0; s < installed->m_numSegments; ++s) {
            const int c = ColourAt(r, s);
            text += c < 0 ? '.' : static_cast<char>('0' + c);
        }
        text += r + 1 < installed->m_numRings ? " " : "";
    }
    return text;
}

// Neighbours differ by 2 along a ring and by 1 along a segment. The wraps hold too: segment 5 to 0
// differs by 10, which is 3 modulo 7, and ring 5 to 0 by 5.
std::vector<std::vector<int>> WheelFixture::Plain() {
    std::vector<std::vector<int>> colours(6, std::vector<int>(6));
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            colours[r][s] = (r + 2 * s) % 7;
    return colours;
}
