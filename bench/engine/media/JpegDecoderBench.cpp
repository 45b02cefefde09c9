// Decoding the 1024 x 768 splash picture (Y 2x2, quality 85) with the game's
// decoder and with libjpeg-turbo: once with the settings that match ours
// (float IDCT, chroma replicated) and once with the library's defaults.
#include "JpegEncoder.h"
#include "media/JpegDecoder.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const std::vector<uint8_t>& SplashJpeg() {
    static const std::vector<uint8_t> jpeg = [] {
        JpegOptions options;
        options.quality = 85;
        return JpegEncoder::Encode(JpegEncoder::TestPicture(1024, 768), options);
    }();
    return jpeg;
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
    state.counters["file_kB"] = static_cast<double>(SplashJpeg().size()) / 1024.0;
}

void JpegDecodeOurs(benchmark::State& state) {
    const auto& jpeg = SplashJpeg();
    JpegDecoder decoder;
    for (auto _ : state) {
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;
        if (!decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &width, &height)) {
            state.SkipWithError("header refused");
            break;
        }
        decoder.DecodeJPEGScan();
        decoder.TakeJPEGPicture(width, height, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    Report(state);
}
BENCHMARK(JpegDecodeOurs)->Unit(benchmark::kMillisecond);

void JpegDecodeLibjpegLikeForLike(benchmark::State& state) {
    const auto& jpeg = SplashJpeg();
    for (auto _ : state) {
        RgbPicture picture = JpegEncoder::Decode(jpeg, true);
        benchmark::DoNotOptimize(picture.rgb.data());
    }
    Report(state);
}
BENCHMARK(JpegDecodeLibjpegLikeForLike)->Unit(benchmark::kMillisecond);

void JpegDecodeLibjpegDefaults(benchmark::State& state) {
    const auto& jpeg = SplashJpeg();
    for (auto _ : state) {
        RgbPicture picture = JpegEncoder::Decode(jpeg, false);
        benchmark::DoNotOptimize(picture.rgb.data());
    }
    Report(state);
}
BENCHMARK(JpegDecodeLibjpegDefaults)->Unit(benchmark::kMillisecond);

} // namespace
