// Word lookup: the line index against a plain search of the upper-cased text,
// and the cost of building the index, over a synthetic list of over 1 MB.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/Random.h"
#include "dictionary/Dictionary.h"

namespace {

using quellion::Dictionary;
using quellion::Random;

struct Corpus {
    std::string text;                     // CR LF lines, lower case as word lists often are
    std::vector<std::string> candidates;  // upper case, half of them words
};

const Corpus& TheCorpus() {
    static const Corpus corpus = [] {
        Corpus c;
        Random rng(12345);
        auto word = [&] {
            std::string w(static_cast<std::size_t>(3 + rng.random(8)), 'a');
            for (char& ch : w)
                ch = static_cast<char>('a' + rng.random(26));
            return w;
        };
        c.text = "\r\n;synthetic word list\r\n";
        std::vector<std::string> words;
        while (c.text.size() < (std::size_t{1} << 20) + 200000) {
            words.push_back(word());
            c.text += words.back() + "\r\n";
        }
        for (int k = 0; k < 1024; ++k) {
            std::string w =
                k % 2 ? words[static_cast<std::size_t>(rng.random(static_cast<int>(words.size())))]
                      : word();
            for (char& ch : w)
                ch = static_cast<char>(ch - 'a' + 'A');
            c.candidates.push_back(w);
        }
        return c;
    }();
    return corpus;
}

Dictionary& TheDictionary() {
    static Dictionary d = [] {
        Dictionary dict;
        dict.UseTexts({TheCorpus().text});
        dict.SelectLists({0});
        return dict;
    }();
    return d;
}

void BM_IsWordIndex(benchmark::State& state) {
    const Dictionary& d = TheDictionary();
    const auto& cands = TheCorpus().candidates;
    std::size_t k = 0;
    int found = 0;
    for (auto _ : state) {
        found += d.IsWord(cands[k++ & 1023]);
    }
    benchmark::DoNotOptimize(found);
    state.counters["textBytes"] = static_cast<double>(d.AllText().size());
    state.counters["heldBytes"] = static_cast<double>(d.HeldBytes());
}
BENCHMARK(BM_IsWordIndex);

// The search the index replaces: upper-case the whole text, then look for
// LF + candidate + CR.
void BM_IsWordPlainScan(benchmark::State& state) {
    const std::string& text = TheDictionary().AllText();
    const auto& cands = TheCorpus().candidates;
    std::size_t k = 0;
    int found = 0;
    for (auto _ : state) {
        std::string upper = text;
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        found += upper.find("\n" + cands[k++ & 1023] + "\r") != std::string::npos;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_IsWordPlainScan)->Unit(benchmark::kMicrosecond);

// SelectLists upper-cases the joined text and rebuilds the index.
void BM_IndexBuild(benchmark::State& state) {
    Dictionary d;
    d.UseTexts({TheCorpus().text});
    for (auto _ : state) {
        // An unchanged selection keeps its index, so each round starts empty.
        state.PauseTiming();
        d.ClearAllText();
        state.ResumeTiming();
        d.SelectLists({0});
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(TheCorpus().text.size()));
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// A bonus draw: one binary search among the lines of three to six letters.
void BM_BonusDraw(benchmark::State& state) {
    const Dictionary& d = TheDictionary();
    Random rng(5);
    std::size_t letters = 0;
    for (auto _ : state)
        letters += d.RandomBonusWord(rng).size();
    benchmark::DoNotOptimize(letters);
}
BENCHMARK(BM_BonusDraw);

}  // namespace
