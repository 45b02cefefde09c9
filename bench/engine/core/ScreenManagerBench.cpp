// One whole frame of the screen manager (hover, update, tweens, draw and the
// cursor) over 500 registered nidgets, drawn for real into a hidden window.
#include "ColourQuad.h"
#include "GlWindow.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void ScreenManagerFrame500(benchmark::State& state) {
    GlWindow& window = GlWindow::Get(320, 240);
    TestApp app(window.Width(), window.Height());
    app.Init();
    ScreenManager& sm = *app.GetScreenManager();
    // Ten screens of 49 tiles each, a quarter of them round.
    std::vector<std::unique_ptr<ColourQuad>> nidgets;
    for (int s = 0; s < 10; ++s) {
        auto screen = std::make_unique<ColourQuad>(0.0f, 0.0f, 1.0f, 1.0f);
        for (int i = 0; i < 49; ++i) {
            auto tile = std::make_unique<ColourQuad>((i % 7) / 7.0f, (i / 7) / 7.0f, 0.14f, 0.14f);
            if (i % 4 == 0)
                tile->SetCircleHitArea(0.07f);
            screen->AddChild(tile.get());
            nidgets.push_back(std::move(tile));
        }
        sm.Register(screen.get());
        nidgets.push_back(std::move(screen));
    }
    app.SetOsCursorVisible(false);
    app.SetMouse(150, 100);
    for (auto _ : state) {
        sm.Frame(0.02f, false);
        glFinish();
    }
    state.counters["nidgets"] = static_cast<double>(sm.GetRegistered().size());
}
// The whole process's CPU: the software rasteriser's threads count too.
BENCHMARK(ScreenManagerFrame500)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace
