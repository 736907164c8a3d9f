// Fuzz target: a word-list file in any of its forms. A list that loads must
// answer every lookup as a plain search of its upper-cased text would, and
// its random draws must give words of its text, and its text must come
// through selections unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Random.h"
#include "dictionary/Dictionary.h"
#include "dictionary/ListFile.h"

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool PlainIsWord(const std::string& upper, const std::string& candidate) {
    return upper.find("\n" + candidate + "\r") != std::string::npos;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quellion;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> text = DecodeListFile(bytes);
    if (!text) return 0;
    Check(text->size() <= kMaxInflatedSize + 4 || text->size() == bytes.size());

    Dictionary d;
    d.UseTexts({*text});
    d.SelectLists({0});
    Check(d.AllText() == *text);
    const std::string upper = Upper(*text);

    // Every span between an LF and the next CR, some pieces of them, and a
    // few fixed candidates, looked up both ways.
    // Each plain search reads the whole text, so a large text gets fewer.
    const std::size_t budget =
        std::min<std::size_t>(48, (std::size_t{1} << 20) / (upper.size() + 1) + 4);
    std::size_t asked = 0;
    for (std::size_t lf = upper.find('\n'); lf != std::string::npos && asked < budget;
         lf = upper.find('\n', lf + 1)) {
        const std::size_t cr = upper.find('\r', lf + 1);
        const std::size_t end = cr == std::string::npos ? upper.size() : cr;
        const std::string span = upper.substr(lf + 1, std::min<std::size_t>(end - lf - 1, 64));
        for (const std::string& c :
             {span, span.substr(0, span.size() / 2), span + "\r", span + "S"}) {
            Check(d.IsWord(c) == PlainIsWord(upper, c));
            ++asked;
        }
    }
    for (const char* c : {"", "A", "CAT", "\n", "\r", "\r\n"})
        Check(d.IsWord(c) == PlainIsWord(upper, c));

    // Draws: a random entry's key and a bonus word come from the text.
    Random rng(size);
    for (int k = 0; k < 4; ++k) {
        const std::string word = d.RandomBonusWord(rng);
        Check(word.empty() || (word.size() >= Dictionary::kBonusMinLength &&
                               word.size() <= Dictionary::kBonusMaxLength));
        Check(word.empty() || upper.find(word) != std::string::npos);
    }
    // A text with few usable lines makes RandomEntry draw up to 10000 times,
    // so it runs once.
    Check(d.RandomEntry(rng).key.size() <= 5555);

    // The same text as two lists: selections move each list's text into the
    // joined text and out again, and must leave both as they were.
    const std::size_t cut = text->size() / 3;
    const std::string first = text->substr(0, cut), second = text->substr(cut);
    d.UseTexts({first, second});
    d.SelectLists({1, 0});
    Check(d.AllText() == second + first);
    d.SelectLists({0, 1});
    Check(d.AllText() == *text && d.Text(0) == first && d.Text(1) == second);
    d.SelectLists({1});
    Check(d.AllText() == second && d.Text(0) == first && d.Text(1) == second);
    const std::string upperSecond = Upper(second);
    for (const char* c : {"", "A", "CAT", "\n", "\r"})
        Check(d.IsWord(c) == PlainIsWord(upperSecond, c));
    return 0;
}
