// Random draws on a hostile word list: a small ZIP whose 62 MiB member is one
// 31 MiB line and then 31 MiB of line feeds. A bonus draw must stay well under
// 10 ms on it, as on any list.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Random.h"
#include "dictionary/Dictionary.h"

namespace {

using quellion::Dictionary;
using quellion::Random;

constexpr std::size_t kHalf = std::size_t{31} << 20;

void PutLe(std::string& out, uint32_t v, int width) {
    for (int k = 0; k < width; ++k)
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// The list file's bytes: one local header and the raw deflate stream.
std::string CraftedZip() {
    std::string member(kHalf, 'L');
    member.append(kHalf, '\n');
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&zs, member.size()), '\0');
    zs.next_in = reinterpret_cast<unsigned char*>(member.data());
    zs.avail_in = static_cast<uInt>(member.size());
    zs.next_out = reinterpret_cast<unsigned char*>(packed.data());
    zs.avail_out = static_cast<uInt>(packed.size());
    deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);

    const std::string name = "crafted.txt";
    std::string zip = "PK\x03\x04";
    PutLe(zip, 20, 2);  // version
    PutLe(zip, 0, 2);   // flags
    PutLe(zip, 8, 2);   // deflated
    PutLe(zip, 0, 4);   // time and date
    PutLe(zip, 0, 4);   // crc, not checked
    PutLe(zip, static_cast<uint32_t>(packed.size()), 4);
    PutLe(zip, static_cast<uint32_t>(member.size()), 4);
    PutLe(zip, static_cast<uint32_t>(name.size()), 2);
    PutLe(zip, 0, 2);
    zip += name;
    zip += packed;
    // An empty end record: the reader wants bytes after the member, as any
    // archive has.
    zip += "PK\x05\x06";
    zip.append(18, '\0');
    return zip;
}

// The crafted list loaded the way the game loads lists, from a folder.
Dictionary& Crafted() {
    static Dictionary d = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / "quellion-crafted-bench";
        fs::create_directories(dir);
        {
            std::ofstream out(dir / "Crafted List.DICT", std::ios::binary);
            const std::string zip = CraftedZip();
            out.write(zip.data(), static_cast<std::streamsize>(zip.size()));
        }
        Dictionary dict;
        dict.Create(dir.string() + "/", Dictionary::kWordLists);
        dict.SelectLists({0});
        fs::remove_all(dir);
        return dict;
    }();
    return d;
}

void BM_CraftedRandomEntry(benchmark::State& state) {
    const Dictionary& d = Crafted();
    Random rng(1);
    std::size_t keyBytes = 0;
    for (auto _ : state)
        keyBytes += d.RandomEntry(rng).key.size();
    benchmark::DoNotOptimize(keyBytes);
    state.counters["textMiB"] = static_cast<double>(d.AllText().size()) / (1 << 20);
}
BENCHMARK(BM_CraftedRandomEntry)->Unit(benchmark::kMicrosecond);

// The bonus draw of a Word game: one word of three to six letters, or none.
void BM_CraftedBonusDraw(benchmark::State& state) {
    const Dictionary& d = Crafted();
    Random rng(2);
    std::size_t found = 0;
    for (auto _ : state)
        found += !d.RandomBonusWord(rng).empty();
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_CraftedBonusDraw)->Unit(benchmark::kMicrosecond);

// Selecting the list: upper-casing, the lookup index and the draw index,
// all built once for the games that follow.
void BM_CraftedSelect(benchmark::State& state) {
    Dictionary& d = Crafted();
    for (auto _ : state) {
        state.PauseTiming();
        d.ClearAllText();
        state.ResumeTiming();
        d.SelectLists({0});
    }
}
BENCHMARK(BM_CraftedSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
