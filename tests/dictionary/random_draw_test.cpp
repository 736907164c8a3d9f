// Random entries from the entry index against the plain walk back to a line
// start: every draw value gives the same line, and the bonus-length draw
// gives each word the odds repeated plain draws would.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "base/Random.h"
#include "dictionary/Dictionary.h"

namespace quellion {
namespace {

bool Blank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trimmed(std::string s) {
    while (!s.empty() && Blank(s.back()))
        s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && Blank(s[b]))
        ++b;
    return s.substr(b);
}

// What a draw value r gives, found the plain way: raise it to 5, go back to
// just after the last control character, read at most 5555 bytes up to the first CR.
// `usable` is false for an empty or comment line, which is drawn again.
struct PlainDraw {
    bool usable = false;
    std::string key;
    std::string word;
};

std::vector<PlainDraw> PlainDraws(const std::string& text) {
    const std::size_t range = std::min<std::size_t>(text.size() - 1, INT_MAX);
    std::map<std::size_t, PlainDraw> byStart;
    std::vector<PlainDraw> draws;
    // The walk back, done once: the start of the line each position is in.
    std::vector<std::size_t> lineStart(text.size());
    for (std::size_t p = 0, start = 0; p < text.size(); ++p) {
        if (static_cast<unsigned char>(text[p]) < 32) start = p + 1;
        lineStart[p] = start;
    }
    for (std::size_t r = 0; r < range; ++r) {
        const std::size_t start = lineStart[std::max<std::size_t>(5, r)];
        auto it = byStart.find(start);
        if (it == byStart.end()) {
            PlainDraw d;
            std::string line = text.substr(start, 5555);
            line = Trimmed(line.substr(0, line.find('\r')));
            d.usable = !line.empty() && line[0] != ';';
            std::string key = Trimmed(line.substr(0, line.find('=')));
            for (char& c : key)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            d.key = key;
            d.word = key.substr(0, key.find(' '));
            it = byStart.emplace(start, d).first;
        }
        draws.push_back(it->second);
    }
    return draws;
}

// Word texts that reach every branch of the line rules: blanks and tabs
// around keys, spaces inside them, "=" and ";" anywhere, bare LFs, lines
// longer than 5555 bytes and long runs of blanks or line feeds.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    Random rng(2024);
    const std::string alphabet = "abcab cat=;\r\n\t  \n\r\nxyzw";
    for (int k = 0; k < 12; ++k) {
        std::string t;
        const int size = 1000 + rng.random(2500);
        while (static_cast<int>(t.size()) < size) {
            const int pick = rng.random(40);
            if (pick == 0) {
                // A long run of one byte: a long word, blank run or feed run.
                const char runs[] = {'q', ' ', '\n', '\t'};
                t += std::string(static_cast<std::size_t>(1 + rng.random(k % 6 == 0 ? 7000 : 40)),
                                 runs[rng.random(4)]);
            } else {
                t += alphabet[static_cast<std::size_t>(
                    rng.random(static_cast<int>(alphabet.size())))];
            }
        }
        texts.push_back(t);
    }
    // A long line and then line feeds: the shape of a list that once froze
    // the game, in small.
    texts.push_back("\r\n" + std::string(7000, 'L') + std::string(7000, '\n') + "\r\n");
    texts.push_back("\r\n" + std::string(7000, 'L') + "\r\nCAT\r\n" + std::string(7000, '\n'));
    return texts;
}

TEST(DictionaryRandomDraws, EveryDrawValueReadsTheLineAPlainWalkBackReads) {
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text.size());
        Dictionary d;
        d.UseTexts({text});
        d.SelectLists({0});
        const std::vector<PlainDraw> plain = PlainDraws(text);
        // A draw on an unusable line is followed by one on the first usable one.
        int firstUsable = -1;
        for (std::size_t r = 5; r < plain.size() && firstUsable < 0; ++r)
            if (plain[r].usable) firstUsable = static_cast<int>(r);
        for (std::size_t r = 0; r < plain.size(); ++r) {
            Random rng;
            rng.script({static_cast<int>(r)});
            if (!plain[r].usable) {
                if (firstUsable < 0) continue;
                rng.script({firstUsable});
            }
            const PlainDraw& want = plain[r].usable ? plain[r] : plain[firstUsable];
            ASSERT_EQ(d.RandomEntry(rng).key, want.key) << r;
            ASSERT_EQ(rng.scripted(), 0u) << r;
        }
    }
}

TEST(DictionaryRandomDraws, ABonusLengthWordHasTheOddsOfRepeatedPlainDraws) {
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text.size());
        Dictionary d;
        d.UseTexts({text});
        d.SelectLists({0});
        // Drawing plain words until one has 3 to 6 bytes gives each word odds
        // in proportion to the draw values that lead to it.
        std::map<std::string, int> want;
        int total = 0;
        for (const PlainDraw& p : PlainDraws(text))
            if (p.usable && p.word.size() >= 3 && p.word.size() <= 6) {
                want[p.word]++;
                total++;
            }
        // One draw of the index: value r in 0..total-1 stands for the r-th of
        // those draw values, so running r through them all gives the same odds.
        std::map<std::string, int> got;
        for (int r = 0; r < total; ++r) {
            Random rng;
            rng.script({r});
            got[d.RandomBonusWord(rng)]++;
            ASSERT_EQ(rng.scripted(), 0u);
        }
        EXPECT_EQ(got, want);
        if (total == 0) {
            Random rng(5);
            EXPECT_EQ(d.RandomBonusWord(rng), "");
        }
    }
}

}  // namespace
}  // namespace quellion
