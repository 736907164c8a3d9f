// The word lists shipped in data/DICT: each loads in its file form with the
// entries tools/make_wordlists.py wrote, holds real words only, and yields
// bonus words the player can match.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "dictionary/Dictionary.h"

namespace quellion {
namespace {

const std::string kDictFolder = QUELLION_DATA_DIR "DICT/";
const std::string kManifest = QUELLION_TEST_DIR "dictionary/shipped_lists.txt";

// The list used when the player checks none: words everybody knows.
const std::string kCommonList = "1 Common Words";
const std::string kLargeList = "3 Large Words";
const std::string kExplainedList = "4 Explained Words";

struct ShippedList {
    std::string name;  // file name less ".DICT"
    int entries = 0;
    std::string form;  // "plain", "zip" or "scrambled"
};

// The generator's manifest: file name, entry lines and form, tab-separated.
std::vector<ShippedList> ReadManifest() {
    std::vector<ShippedList> lists;
    std::ifstream in(kManifest);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string file, entries, form;
        std::getline(fields, file, '\t');
        std::getline(fields, entries, '\t');
        std::getline(fields, form, '\t');
        lists.push_back({file.substr(0, file.size() - 5), std::stoi(entries), form});
    }
    return lists;
}

// The entry lines of a list text: lines between CR LFs, less empty lines and
// ";" comments.
std::vector<std::string_view> EntryLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty() && line[0] != ';') lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

bool UpperLetters(std::string_view s, std::size_t minLen, std::size_t maxLen) {
    if (s.size() < minLen || s.size() > maxLen) return false;
    for (char c : s) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

int FirstByte(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in.get();
}

int IndexOf(const Dictionary& dict, const std::string& name) {
    for (int i = 0; i < dict.Count(); ++i) {
        if (dict.Names[i] == name) return i;
    }
    return -1;
}

// Draws bonus words the way the bonus label does: RandomWord, cut before any
// "=", kept when it has 3 to 6 letters. Gives up after `maxDraws` draws so a
// list that cannot yield one fails instead of hanging.
std::vector<std::string> DrawBonusWords(const Dictionary& dict, Random& rng, int wanted,
                                        int maxDraws) {
    std::vector<std::string> words;
    for (int draw = 0; draw < maxDraws && static_cast<int>(words.size()) < wanted; ++draw) {
        std::string w = dict.RandomWord(rng);
        w = w.substr(0, w.find('='));
        if (w.size() >= 3 && w.size() <= 6) words.push_back(w);
    }
    return words;
}

class ShippedListsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        manifest_ = new std::vector<ShippedList>(ReadManifest());
        dict_ = new Dictionary;
        dict_->Create(kDictFolder, Dictionary::kWordLists);
    }
    static void TearDownTestSuite() {
        delete dict_;
        delete manifest_;
        dict_ = nullptr;
        manifest_ = nullptr;
    }

    static std::vector<ShippedList>* manifest_;
    static Dictionary* dict_;
};

std::vector<ShippedList>* ShippedListsTest::manifest_ = nullptr;
Dictionary* ShippedListsTest::dict_ = nullptr;

TEST_F(ShippedListsTest, EveryListIsOfferedAtStartUpInFileOrderAndLoadsWithItsEntries) {
    const std::vector<ShippedList>& lists = *manifest_;
    ASSERT_FALSE(lists.empty()) << "no manifest at " << kManifest;
    EXPECT_EQ(lists.front().name, kCommonList);

    // No stray list beside the shipped ones, and none filtered out.
    std::vector<std::string> manifestNames;
    for (const ShippedList& l : lists)
        manifestNames.push_back(l.name);
    EXPECT_EQ(dict_->Names, manifestNames);
    ASSERT_EQ(dict_->Count(), static_cast<int>(lists.size()));

    std::set<std::string> forms;
    for (int i = 0; i < dict_->Count(); ++i) {
        const ShippedList& list = lists[i];
        SCOPED_TRACE(list.name);
        forms.insert(list.form);

        const int first = FirstByte(dict_->Paths[i]);
        if (list.form == "zip") {
            EXPECT_EQ(first, 'P');
        } else if (list.form == "scrambled") {
            EXPECT_EQ(first, 0xFF);
        } else {
            EXPECT_EQ(list.form, "plain");
            EXPECT_NE(first, 'P');
            EXPECT_NE(first, 0xFF);
        }
        EXPECT_EQ(dict_->Loaded(i), list.form != "plain");

        const std::vector<std::string_view> entries = EntryLines(dict_->Text(i));
        EXPECT_EQ(static_cast<int>(entries.size()), list.entries);
        // Entries are words of 3 to 10 upper-case letters, or such a word as
        // the key of an explained entry.
        std::vector<std::string_view> malformed;
        for (std::string_view e : entries) {
            if (!UpperLetters(e.substr(0, e.find('=')), 3, 10)) malformed.push_back(e);
        }
        EXPECT_TRUE(malformed.empty()) << malformed.size() << " malformed, first: " << malformed[0];
    }
    EXPECT_EQ(forms, (std::set<std::string>{"plain", "scrambled", "zip"}));
}

TEST_F(ShippedListsTest, EveryWordOfAListIsFoundWhenItIsTheOnlyListSelected) {
    // This catches a plain list whose first word lacks the line break in
    // front of it, and lines not ended by CR LF.
    for (int i = 0; i < dict_->Count(); ++i) {
        SCOPED_TRACE(dict_->Names[i]);
        dict_->SelectLists({i});
        std::vector<std::string_view> missed;
        for (std::string_view e : EntryLines(dict_->Text(i))) {
            if (e.find('=') == std::string_view::npos && !dict_->IsWord(e)) missed.push_back(e);
        }
        EXPECT_TRUE(missed.empty()) << missed.size() << " not found, first: " << missed[0];
    }
}

TEST_F(ShippedListsTest, KnownWordsAreFoundAndNonWordsAreNot) {
    struct Case {
        const char* candidate;
        bool inCommon;
        bool inLarge;
    };
    const Case cases[] = {
        {"HOUSE", true, true},
        {"GARDEN", true, true},
        {"QUICKLY", true, true},
        {"CAT", true, true},
        {"TELEVISION", true, true},  // ten letters, a full board line
        {"ACERBIC", false, true},
        {"AARDWOLF", false, true},
        {"NIGGLE", false, true},          // not caught by the filter of slurs
        {"PARIS", false, false},          // proper noun
        {"NASA", false, false},           // abbreviation
        {"DONT", false, false},           // contraction, apostrophe dropped
        {"CAFE", false, false},           // accented in the source
        {"AN", false, false},             // too short to play
        {"INTERNATIONAL", false, false},  // longer than a board line
        {"FUCK", false, false},           // profanity is left out
        {"HOUS", false, false},
        {"XQZ", false, false},
    };
    const int common = IndexOf(*dict_, kCommonList);
    const int large = IndexOf(*dict_, kLargeList);
    ASSERT_GE(common, 0);
    ASSERT_GE(large, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate);
        dict_->SelectLists({common});
        EXPECT_EQ(dict_->IsWord(c.candidate), c.inCommon);
        dict_->SelectLists({large});
        EXPECT_EQ(dict_->IsWord(c.candidate), c.inLarge);
    }
}

TEST_F(ShippedListsTest, BonusWordsAreWordsOfThreeToSixLettersOfTheSelection) {
    // List 0 is what word mode uses when no list is checked; every other
    // list must serve as well when it is the only one checked.
    for (int i = 0; i < dict_->Count(); ++i) {
        SCOPED_TRACE(dict_->Names[i]);
        dict_->SelectLists({i});
        ASSERT_GE(dict_->AllText().size(), 1000u);
        Random rng(20240 + i);
        const std::vector<std::string> words = DrawBonusWords(*dict_, rng, 40, 4000);
        ASSERT_EQ(words.size(), 40u);
        std::set<std::string> distinct;
        for (const std::string& w : words) {
            EXPECT_TRUE(UpperLetters(w, 3, 6)) << w;
            EXPECT_TRUE(dict_->IsWord(w)) << w << " cannot be matched";
            distinct.insert(w);
        }
        EXPECT_GT(distinct.size(), 30u);
    }
}

TEST_F(ShippedListsTest, ExplainedEntriesCarryWordClassesAndExplanations) {
    const int explained = IndexOf(*dict_, kExplainedList);
    ASSERT_GE(explained, 0);
    dict_->SelectLists({explained});
    const std::string& text = dict_->AllText();

    // A draw landing inside the entry of HOUSE gives that entry.
    const std::size_t at = text.find("\nHOUSE=");
    ASSERT_NE(at, std::string::npos);
    Random scripted;
    scripted.script({static_cast<int>(at) + 4});
    const DictEntry house = dict_->RandomEntry(scripted);
    EXPECT_EQ(house.key, "HOUSE");
    EXPECT_EQ(house.classes, uint32_t{ClassNoun | ClassVerb});
    EXPECT_EQ(house.explanation.rfind("A DWELLING", 0), 0u) << house.explanation;
    EXPECT_NE(house.explanation.find("; "), std::string::npos) << house.explanation;

    // Every drawn entry is either a bare word or a tagged and explained one.
    Random rng(7);
    int withExplanation = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const DictEntry e = dict_->RandomEntry(rng);
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(UpperLetters(e.key, 3, 8));
        EXPECT_EQ(e.classes != 0, !e.explanation.empty()) << e.explanation;
        if (!e.explanation.empty()) ++withExplanation;
    }
    EXPECT_GT(withExplanation, 100);
}

TEST(ShippedDemoListTest, OnlyDemoListsAreOfferedAfterMoreListsWereFetched) {
    std::vector<std::string> demoNames;
    for (const ShippedList& l : ReadManifest()) {
        if (l.name.find("Demo") != std::string::npos) demoNames.push_back(l.name);
    }
    ASSERT_FALSE(demoNames.empty());

    Dictionary dict;
    dict.Create(kDictFolder, Dictionary::kDemo);
    EXPECT_EQ(dict.Names, demoNames);

    // The first of them becomes the default list, so it must play on its own.
    dict.SelectLists({0});
    EXPECT_TRUE(dict.IsWord("HOUSE"));
    Random rng(3);
    const std::vector<std::string> words = DrawBonusWords(dict, rng, 10, 1000);
    EXPECT_EQ(words.size(), 10u);
}

}  // namespace
}  // namespace quellion
