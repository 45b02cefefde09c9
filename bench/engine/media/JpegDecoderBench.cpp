// Decoding JPEG pictures with the game's decoder and with libjpeg-turbo.
//
// The game's own pictures (all 1024 x 768, Y 2x2) are read from the built data
// folder once, then decoded the way loading a texture does it: our decoder
// followed by the turn into bottom-up R, G, B, 255 rows, against
// libjpeg-turbo with the settings that match ours (float IDCT, chroma
// replicated) decoding the same bytes. "Direct" is our decoder writing those
// rows itself (DecodeJPEGTexture), with no second picture. A synthetic
// 1024 x 768 picture (Y 2x2, quality 85) is also decoded, with the library's
// defaults as well.
//
// The two 3 MiB pictures of JpegTextureOurs are freed together at the end of
// each load, which on some runs makes glibc's malloc hand the heap's top back
// to the system and fault the pages in again on the next load: its figures
// then jump from about 3 ms to 20 ms or more, depending on what ran before.
// One picture, as Direct has, never does that.
#include "JpegEncoder.h"
#include "media/JpegDecoder.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

#ifdef ZANDREL_DATA_DIR
const char* const kDataDir = ZANDREL_DATA_DIR;
#else
const char* const kDataDir = nullptr; // built without the game's data
#endif

const std::vector<uint8_t>& SplashJpeg() {
    static const std::vector<uint8_t> jpeg = [] {
        JpegOptions options;
        options.quality = 85;
        return JpegEncoder::Encode(JpegEncoder::TestPicture(1024, 768), options);
    }();
    return jpeg;
}

// The game's picture of that name, read once; empty when it is not there.
const std::vector<uint8_t>& GamePicture(const std::string& name) {
    static std::map<std::string, std::vector<uint8_t>> files;
    const auto found = files.find(name);
    if (found != files.end())
        return found->second;
    std::vector<uint8_t>& bytes = files[name];
    if (kDataDir) {
        std::ifstream in(std::string(kDataDir) + "/" + name, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

void Report(benchmark::State& state, const std::vector<uint8_t>& jpeg, int pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["file_kB"] = static_cast<double>(jpeg.size()) / 1024.0;
}

// Our decoder's picture as loading a texture turns it (CTexture::LoadJPG):
// top row first, B, G, R, x  ->  bottom row first, R, G, B, 255.
std::vector<uint8_t> AsTextureRows(const std::vector<uint8_t>& bgrx, int width, int height) {
    std::vector<uint8_t> pixels(bgrx.size());
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = &bgrx[static_cast<size_t>(row) * rowBytes];
        uint8_t* to = &pixels[static_cast<size_t>(height - 1 - row) * rowBytes];
        for (size_t i = 0; i < rowBytes; i += 4) {
            to[i] = from[i + 2];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i];
            to[i + 3] = 255;
        }
    }
    return pixels;
}

// Decodes with ours; false when the file was refused.
bool DecodeOurs(JpegDecoder& decoder, const std::vector<uint8_t>& jpeg, bool asTexture,
                int* pixelCount) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    if (!decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &width, &height))
        return false;
    decoder.DecodeJPEGScan();
    if (!decoder.TakeJPEGPicture(width, height, pixels))
        return false;
    if (asTexture)
        pixels = AsTextureRows(pixels, width, height);
    benchmark::DoNotOptimize(pixels.data());
    *pixelCount = width * height;
    return true;
}

void RunOurs(benchmark::State& state, const std::vector<uint8_t>& jpeg, bool asTexture) {
    JpegDecoder decoder;
    int pixels = 0;
    for (auto _ : state) {
        if (!DecodeOurs(decoder, jpeg, asTexture, &pixels)) {
            state.SkipWithError(jpeg.empty() ? "picture not found: build zandrel_data"
                                             : "header refused");
            return;
        }
    }
    Report(state, jpeg, pixels);
}

void RunOursDirect(benchmark::State& state, const std::vector<uint8_t>& jpeg) {
    JpegDecoder decoder;
    int pixels = 0;
    for (auto _ : state) {
        int width = 0, height = 0;
        std::vector<uint8_t> rows;
        if (!decoder.DecodeJPEGHeader(jpeg.data(), jpeg.size(), &width, &height) ||
            !decoder.DecodeJPEGTexture(rows)) {
            state.SkipWithError(jpeg.empty() ? "picture not found: build zandrel_data"
                                             : "header refused");
            return;
        }
        benchmark::DoNotOptimize(rows.data());
        pixels = width * height;
    }
    Report(state, jpeg, pixels);
}

void RunLibjpeg(benchmark::State& state, const std::vector<uint8_t>& jpeg, bool likeForLike) {
    int pixels = 0;
    for (auto _ : state) {
        RgbPicture picture = JpegEncoder::Decode(jpeg, likeForLike);
        if (picture.width == 0) {
            state.SkipWithError(jpeg.empty() ? "picture not found: build zandrel_data"
                                             : "libjpeg-turbo refused the file");
            return;
        }
        benchmark::DoNotOptimize(picture.rgb.data());
        pixels = picture.width * picture.height;
    }
    Report(state, jpeg, pixels);
}

void JpegTextureOurs(benchmark::State& state, const char* name) {
    RunOurs(state, GamePicture(name), true);
}

void JpegTextureOursDirect(benchmark::State& state, const char* name) {
    RunOursDirect(state, GamePicture(name));
}

void JpegTextureLibjpegLikeForLike(benchmark::State& state, const char* name) {
    RunLibjpeg(state, GamePicture(name), true);
}

#define GAME_PICTURE(id, file)                                                                     \
    BENCHMARK_CAPTURE(JpegTextureOurs, id, file)->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(JpegTextureOursDirect, id, file)->Unit(benchmark::kMillisecond);             \
    BENCHMARK_CAPTURE(JpegTextureLibjpegLikeForLike, id, file)->Unit(benchmark::kMillisecond)

GAME_PICTURE(splash_1024x768, "splash_1024x768.jpg");
GAME_PICTURE(GameSplash, "GameSplash.jpg");
GAME_PICTURE(forest_main, "forest_main.jpg");
GAME_PICTURE(forest_options, "forest_options.jpg");
GAME_PICTURE(forest_highscore, "forest_highscore.jpg");

void JpegDecodeOurs(benchmark::State& state) {
    RunOurs(state, SplashJpeg(), false);
}
BENCHMARK(JpegDecodeOurs)->Unit(benchmark::kMillisecond);

void JpegDecodeLibjpegLikeForLike(benchmark::State& state) {
    RunLibjpeg(state, SplashJpeg(), true);
}
BENCHMARK(JpegDecodeLibjpegLikeForLike)->Unit(benchmark::kMillisecond);

void JpegDecodeLibjpegDefaults(benchmark::State& state) {
    RunLibjpeg(state, SplashJpeg(), false);
}
BENCHMARK(JpegDecodeLibjpegDefaults)->Unit(benchmark::kMillisecond);

} // namespace
