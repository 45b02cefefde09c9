// Draws a wheel with every kind of block, a sliding segment, a block falling
// in over the rim, the magic essence button and the clearing effects, with
// the game's real pictures, and saves the window as a PNG to look at.
// Usage: wheel_showcase OUT.png
#include "BombPieChunk.h"
#include "GameTestApp.h"
#include "GlWindow.h"
#include "LockPieChunk.h"
#include "PngWriter.h"
#include "QuilletApp.h"
#include "SuperBombPieChunk.h"
#include "ToughPieChunk.h"
#include "Wheel.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "widgets/Button.h"

#include <GL/gl.h>
#include <cstdio>
#include <memory>

namespace {

// Poses one moment of the game and reads the picture back from OpenGL. main opens the window and
// seeds the random numbers first, loads the data, puts the wheel on a screen and starts it; only
// then do the helpers overwrite cells and set off effects, because they work on a grid that is
// already filled. A few frames let the effects develop before SaveWindow copies the pixels out.
// The exit code is 0 for a saved picture, 1 when loading or writing fails and 2 for wrong
// arguments.
constexpr int kW = 1024, kH = 768;

class ShowcaseWheel : public Wheel {
public:
    ShowcaseWheel() : Wheel(nullptr) {}
    void StartGame(bool allowAnyMove, bool slide, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, false, 1, slide, false, 3, score);
    }
    // Everyday colours only.
    PieChunk* CreateBlock() override { return new PieChunk(GameRandom::Below(7)); }
};

// The cell owns its block, so the old one is deleted before the pointer is lost. The new block
// must come from new and sit in no other cell.
void Replace(Wheel& w, int r, int s, PieChunk* block) {
    delete w.m_cells[r][s];
    w.m_cells[r][s] = block;
}

void PlaceSpecialBlocks(Wheel& w) {
    Replace(w, 5, 0, new BombPieChunk(COLOUR_Red));
    Replace(w, 3, 2, new SuperBombPieChunk(COLOUR_Blue));
    Replace(w, 5, 3, new LockPieChunk(COLOUR_Green));
    Replace(w, 2, 4, new LockPieChunk(COLOUR_Yellow));
    Replace(w, 4, 4, new ToughPieChunk());
    auto* worn = new ToughPieChunk();
    Replace(w, 1, 5, worn);
    worn->TakeHit(1, 5, w);
    Replace(w, 0, 3, new PieChunk(COLOUR_Orange));
    Replace(w, 1, 0, new PieChunk(COLOUR_Black));
}

void StartEffects(Wheel& w) {
    w.SpawnShatter(4, 4);
    MatchGroup group;
    group.Add(2, 0);
    group.Add(3, 0);
    group.Add(4, 0);
    w.m_combo = 1;
    w.ShowGroupPoints(group, 45);
    w.m_cells[0][0]->TakeHit(0, 0, w);
    w.m_magicCharges = 3;
    w.GetMagicButton()->Show();
    w.GetMagicButton()->SetFrame(2);
}

bool SaveWindow(const char* path) {
    std::vector<uint8_t> rgb(static_cast<size_t>(kW) * kH * 3), rows(rgb.size());
    // Without this OpenGL pads rows to 4 bytes. At 1024 pixels a row is 3072 bytes and needs no
    // padding, but at other widths it could run past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    const size_t stride = static_cast<size_t>(kW) * 3;
    // OpenGL delivers the bottom row first and a PNG starts at the top, so output row 0 comes from
    // row 767.
    for (int y = 0; y < kH; ++y)
        std::copy_n(&rgb[static_cast<size_t>(kH - 1 - y) * stride], stride, &rows[y * stride]);
    return PngWriter::Write(path, kW, kH, 3, rows);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wheel_showcase OUT.png\n");
        return 2;
    }
    GlWindow::Get(kW, kH);
    GameRandom::Seed(7);
    DataFolder::Set(ZANDREL_DATA_DIR);
    // Declared before the screen and the wheel, so it is destroyed after both.
    auto app = std::make_unique<GameTestApp>(kW, kH);
    app->InitGL();
    app->Resize(kW, kH);
    if (!app->LoadResources()) {
        std::fprintf(stderr, "wheel_showcase: the game's data could not be loaded\n");
        return 1;
    }
    Nidget screen(0, 0, 1, 1);
    ShowcaseWheel wheel;
    app->PlayOn(screen, wheel);
    ScreenManager& manager = *app->GetScreenManager();
    wheel.StartGame(false, false, nullptr);
    wheel.SetGameState(WHEEL_PLAYING);
    PlaceSpecialBlocks(wheel);
    wheel.m_segOffset[1] = 0.4f * wheel.m_ringWidth;     // sliding out over the rim
    wheel.m_fallOffset[5][5] = 0.5f * wheel.m_ringWidth; // falling in
    app->SetMouse(kW / 2 - 150, kH / 2 + 60);
    StartEffects(wheel);
    // Fifteen steps of 0.02 s carry the effects 0.3 s on before the picture is taken.
    for (int frame = 0; frame < 15; ++frame) {
        wheel.m_fallDelay = 1.0f; // hold the falling block where it is
        wheel.m_moving = true;
        manager.Frame(0.02f, false);
    }
    const bool saved = SaveWindow(argv[1]);
    // The screen is a local object, so the manager has to let go of it before main returns.
    manager.Unregister(&screen);
    screen.GetChildren();
    if (!saved) {
        std::fprintf(stderr, "wheel_showcase: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wheel_showcase: wrote %s\n", argv[1]);
    return 0;
}
