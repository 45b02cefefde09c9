// Loading a 1 MiB file from the archive through the game's loader, against
// reading the same compressed bytes from a loose file and inflating them with
// zlib directly (the least any archive read can cost). The loader is measured
// on a two-entry archive, on one of the game's own size and on one 64 times
// as large, so that any cost growing with the directory shows next to the
// reference.
#include "ArchiveWriter.h"
#include "TempDir.h"
#include "media/BigArchive.h"
#include "media/DataFolder.h"
#include "media/LoadDataFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <random>
#include <zlib.h>

namespace {

constexpr size_t kSize = 1 << 20;
// The number of entries in the game's archive.
constexpr int kGameEntries = 62;

// Picture-like bytes: smooth ramps with some noise, so deflate has work to do.
std::vector<uint8_t> SampleData() {
    std::vector<uint8_t> data(kSize);
    std::mt19937 random(7);
    for (size_t i = 0; i < kSize; ++i)
        data[i] = static_cast<uint8_t>((i / 4 % 256) + (random() % 8));
    return data;
}

// The archive of `entries` entries named as game files are, the 1 MiB one
// last in the directory (where a search in directory order finds it last).
std::vector<uint8_t> ArchiveOf(int entries, const std::vector<uint8_t>& big) {
    ArchiveWriter writer;
    const std::vector<uint8_t> small(64, 9);
    for (int i = 0; i + 1 < entries; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "\\CapData\\Cap%05d.tga", i);
        writer.Add(name, small);
    }
    writer.Add("\\big.tga", big);
    return writer.Build();
}

std::string ArchiveName(int entries) {
    return "archive" + std::to_string(entries) + ".BIG";
}

struct Fixture {
    Fixture() {
        data = SampleData();
        ArchiveWriter writer;
        writer.Add("\\big.tga", data);
        writer.Add("\\other.tga", {1, 2, 3});
        const std::vector<uint8_t> archive = writer.Build();
        dir.Write("zandrel.BIG", archive);
        for (int entries : {kGameEntries, kGameEntries * 64})
            dir.Write(ArchiveName(entries), ArchiveOf(entries, data));
        // The loose file holds exactly the entry's stored zlib stream.
        BigArchive index = BigArchive::FromBytes(archive.data(), archive.size());
        const BigArchiveEntry& entry = index.GetEntryInfo(0);
        const auto stored = archive.begin() + entry.dataOffset;
        loose = dir.Write("big.z", std::vector<uint8_t>(stored, stored + entry.compressedSize));
        DataFolder::Set(dir.Path().string());
    }
    TempDir dir;
    std::vector<uint8_t> data;
    std::string loose;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void LooseFileInflatedDirectly(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        std::ifstream in(f.loose, std::ios::binary | std::ios::ate);
        std::vector<uint8_t> packed(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(packed.data()),
                static_cast<std::streamsize>(packed.size()));
        std::vector<uint8_t> out(kSize);
        uLongf length = kSize;
        uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(LooseFileInflatedDirectly)->Unit(benchmark::kMicrosecond);

void LoadDataFileFromArchive(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        auto file = LoadDataFile(".\\data\\big.tga");
        benchmark::DoNotOptimize(file->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(LoadDataFileFromArchive)->Unit(benchmark::kMicrosecond);

// The argument is the archive's number of entries.
void LoadDataFileFromArchiveOfEntries(benchmark::State& state) {
    Shared();
    const std::string archive = ".\\data\\" + ArchiveName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto file = LoadDataFile(".\\data\\big.tga", archive);
        if (!file || file->size() != kSize) {
            state.SkipWithError("the entry did not load");
            break;
        }
        benchmark::DoNotOptimize(file->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(LoadDataFileFromArchiveOfEntries)
    ->Arg(kGameEntries)
    ->Arg(kGameEntries * 64)
    ->Unit(benchmark::kMicrosecond);

} // namespace
