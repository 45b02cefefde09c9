// One frame of a full six-by-six wheel drawn with the game's pictures at
// 1024 x 768 (update and draw through the screen manager, every block's nine
// glints, a sliding segment) with 200 live sparkles in flight.
#include "GameTestApp.h"
#include "GlWindow.h"
#include "QuilletApp.h"
#include "Wheel.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "media/DataFolder.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kW = 1024, kH = 768;
constexpr int kSparkles = 200;

class BenchWheel : public Wheel {
public:
    BenchWheel() : Wheel(nullptr) {}
    void StartGame(bool allowAnyMove, bool slide, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slide, true, 3, score);
    }
};

// Keeps `count` homing sparkles alive on the wheel.
int CountSparkles(const Wheel& wheel) {
    int n = 0;
    for (const Effect* e : wheel.GetEffects())
        n += dynamic_cast<const FreeSparkle*>(e) != nullptr;
    return n;
}

void TopUpSparkles(Wheel& wheel, int count) {
    for (int n = CountSparkles(wheel); n < count; ++n) {
        auto* s = new FreeSparkle(0.5f, 0.5f, 0.01f, 0.0f, wheel.Texture(TEX_Sparkle2),
                                  FreeSparkle::MODE_Homing, false);
        s->SetTarget(EffectRandom::Unit(), EffectRandom::Unit());
        wheel.AddEffect(s);
    }
}

void WheelFrame(benchmark::State& state) {
    GlWindow::Get(kW, kH);
    DataFolder::Set(ZANDREL_DATA_DIR);
    auto app = std::make_unique<GameTestApp>(kW, kH);
    app->InitGL();
    app->Resize(kW, kH);
    if (!app->LoadResources()) {
        state.SkipWithError("the game's data could not be loaded");
        return;
    }
    Nidget screen(0, 0, 1, 1);
    BenchWheel wheel;
    app->PlayOn(screen, wheel);
    ScreenManager& manager = *app->GetScreenManager();
    wheel.StartGame(false, false, nullptr);
    wheel.SetGameState(WHEEL_PLAYING);
    app->SetMouse(kW / 2 + 100, kH / 2 + 40); // hovering a cell: its glints chase the mouse
    int frame = 0;
    // Five seconds of frames first, so the sparkles' trails and particles
    // are in flight in their steady numbers before any frame is timed.
    for (; frame < 250; ++frame) {
        TopUpSparkles(wheel, static_cast<int>(state.range(0)));
        manager.Frame(0.02f, false);
        glFinish(); // or the first timed frame would wait for all of these
    }
    for (auto _ : state) {
        TopUpSparkles(wheel, static_cast<int>(state.range(0)));
        wheel.m_segOffset[2] = 0.01f * static_cast<float>(frame++ % 36); // a sliding segment
        manager.Frame(0.02f, false);
        glFinish();
    }
    state.counters["sparkles"] = CountSparkles(wheel);
    state.counters["effects"] = static_cast<double>(wheel.GetEffects().size());
    manager.Unregister(&screen);
    DataFolder::Set("");
}
// Process CPU time, so the software rasteriser's own threads count too.
BENCHMARK(WheelFrame)
    ->Arg(0)
    ->Arg(kSparkles)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
