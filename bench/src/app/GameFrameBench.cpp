// Whole frames as the player's machine makes them, at 1024 x 768, each ended
// with a swap, beside a bare window that only clears and swaps: the main menu
// and the other menus, a game of Relaxed Mode at rest, its first help page,
// and a magic essence clear from the press to the last effect. Every figure is the whole process's
// CPU, so the software rasteriser's threads count too; each frame benchmark first runs to a steady
// state (the menu's sparkles and fireflies in flight).
#include "GameScreen.h"
#include "GameTestApp.h"
#include "GlWindow.h"
#include "HelpFlags.h"
#include "HighScoreMenu.h"
#include "MainMenu.h"
#include "OptionsMenu.h"
#include "PuzzleSelectMenu.h"
#include "Puzzles.h"
#include "Wheel.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/SdlPlatform.h"

#include <GL/gl.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kW = 1024, kH = 768;
constexpr float kFrame = 0.02f;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's application on a hidden window of the game's size, with every
// screen made and the game's data loaded.
class FrameBench {
public:
    FrameBench() : m_window(GlWindow::Get(kW, kH)) {
        DataFolder::Set(ZANDREL_DATA_DIR);
        GameRandom::Seed(5);
        EffectRandom::Seed(6);
        app = std::make_unique<GameTestApp>(kW, kH);
        // The frame survives a swap here as it does in the game.
        app->fake().keepsFrame = SdlPlatform::BackBufferSurvivesSwap();
        app->InitGL();
        app->Resize(kW, kH);
        ok = app->LoadResources();
        InitPuzzles();
        SetAllHelpSeen(true);
        app->CreateScreens();
        manager = app->GetScreenManager();
    }
    ~FrameBench() {
        manager->RemoveAllScreens();
        manager->ApplyPending();
        app.reset();
        SetAllHelpSeen(false);
        DataFolder::Set("");
    }
    void Show(Nidget* screen) {
        manager->RemoveAllScreens();
        manager->AddScreen(screen);
        manager->ApplyPending();
    }
    void Frame() {
        manager->Frame(kFrame, false);
        m_window.Swap();
        glFinish();
    }
    void Settle(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }

    std::unique_ptr<GameTestApp> app;
    ScreenManager* manager = nullptr;
    bool ok = false;

private:
    GlWindow& m_window;
};

// Per-frame figures of a run: the benchmark's own time is the mean.
void ReportFrames(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty())
        return;
    std::sort(frames.begin(), frames.end());
    state.counters["min_ms"] = frames.front() * 1e3;
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
    state.counters["over_20ms"] = static_cast<double>(
        std::count_if(frames.begin(), frames.end(), [](double f) { return f > 0.020; }));
}

// One frame per iteration, each one's CPU kept for the counters.
void TimeFrames(benchmark::State& state, FrameBench& bench) {
    std::vector<double> frames;
    size_t whole = 0, parts = 0;
    double pixels = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        bench.Frame();
        frames.push_back(ProcessSeconds() - start);
        whole += bench.manager->WasDrawnWhole();
        parts += bench.manager->GetRedrawnParts();
        if (const auto* changed = bench.manager->GetChangedParts())
            for (const auto& r : *changed)
                pixels += static_cast<double>(r.w) * r.h;
    }
    ReportFrames(state, frames);
    // How often the frame could draw only what changed, and in how many parts.
    state.counters["whole_frames"] = static_cast<double>(whole);
    state.counters["parts"] =
        frames.size() > whole ? static_cast<double>(parts) / (frames.size() - whole) : 0.0;
    // The share of the frame drawn again in a frame drawn in parts.
    state.counters["part_share"] =
        frames.size() > whole ? pixels / (frames.size() - whole) / (kW * kH) : 0.0;
}

void BareWindowFrame(benchmark::State& state) {
    GlWindow& window = GlWindow::Get(kW, kH);
    glViewport(0, 0, kW, kH);
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Swap();
        glFinish();
    }
}
BENCHMARK(BareWindowFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void MainMenuFrame(benchmark::State& state) {
    FrameBench bench;
    if (!bench.ok)
        return state.SkipWithError("the game's data could not be loaded");
    bench.Show(bench.app->GetMainMenu());
    bench.Settle(3.0f);
    TimeFrames(state, bench);
}
BENCHMARK(MainMenuFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The other menus at rest: the options, the high scores, the puzzle menu.
void OtherMenuFrame(benchmark::State& state) {
    FrameBench bench;
    if (!bench.ok)
        return state.SkipWithError("the game's data could not be loaded");
    const std::pair<const char*, Nidget*> menus[] = {{"options", bench.app->GetOptionsMenu()},
                                                     {"high scores", bench.app->GetHighScoreMenu()},
                                                     {"puzzles", bench.app->GetPuzzleSelectMenu()}};
    const auto& [name, menu] = menus[state.range(0)];
    state.SetLabel(name);
    bench.Show(menu);
    bench.Settle(3.0f);
    TimeFrames(state, bench);
}
BENCHMARK(OtherMenuFrame)->DenseRange(0, 2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void RelaxedGameFrame(benchmark::State& state) {
    FrameBench bench;
    if (!bench.ok)
        return state.SkipWithError("the game's data could not be loaded");
    GameScreen* game = bench.app->GetGameScreen();
    game->Prepare(3);
    bench.Show(game);
    bench.Settle(4.0f); // the banner gone, the wheel dealt and at rest
    TimeFrames(state, bench);
}
BENCHMARK(RelaxedGameFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The first help page of a player's first Relaxed game: the panel over the
// game, its text and its demonstration wheel turning.
void HelpPageFrame(benchmark::State& state) {
    FrameBench bench;
    if (!bench.ok)
        return state.SkipWithError("the game's data could not be loaded");
    SetAllHelpSeen(false);
    GameScreen* game = bench.app->GetGameScreen();
    game->Prepare(3);
    bench.Show(game);
    bench.Settle(4.0f);
    TimeFrames(state, bench);
}
BENCHMARK(HelpPageFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// From the press of the magic essence button to the last effect gone: one
// iteration is the whole clear; the counters are its frames.
void MagicEssenceClear(benchmark::State& state) {
    FrameBench bench;
    if (!bench.ok)
        return state.SkipWithError("the game's data could not be loaded");
    GameScreen* game = bench.app->GetGameScreen();
    std::vector<double> frames;
    size_t mostEffects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game->Prepare(3);
        bench.Show(game);
        bench.Settle(4.0f);
        Wheel* wheel = game->GetCurrentWheel();
        state.ResumeTiming();
        wheel->ClearAllRings(true);
        for (int i = 0; i < 400; ++i) {
            const double start = ProcessSeconds();
            bench.Frame();
            frames.push_back(ProcessSeconds() - start);
            mostEffects = std::max(mostEffects, wheel->GetEffects().size());
        }
    }
    ReportFrames(state, frames);
    state.counters["most_effects"] = static_cast<double>(mostEffects);
}
BENCHMARK(MagicEssenceClear)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
