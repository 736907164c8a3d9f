// Dictionary: finds the "*.DICT" word lists, loads them (plain text, ZIP
// with one deflated member, or the scrambled ZIP form), joins the selected
// ones into the searchable word text and draws random entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "dictionary/EntryIndex.h"
#include "dictionary/LineIndex.h"

namespace quellion {

// Word-class tags found on an entry line.
enum WordClass : uint32_t {
    ClassVerb = 1,       // "[V]"
    ClassNoun = 2,       // "[N]"
    ClassAdverb = 4,     // "[Av]"
    ClassAdjective = 8,  // "[Aj]"
    ClassOther = 16,     // "[P", "[C", "[O", "[I"
};

struct DictEntry {
    std::string key;          // upper-cased text before the first "="; empty when none drawn
    uint32_t classes = 0;     // WordClass flags
    std::string explanation;  // the "!...!" explanations joined by "; "
};

// The lists a folder holds and the word text of the selected ones. Each
// list's text is kept once: on its own while it is not selected, or as its
// piece of the joined word text while it is. Lists that Create keeps for
// loading are read when first needed (a selection, a lookup, a draw, a look
// at their text), so a game that uses one list never reads the others.
class Dictionary {
  public:
    // Status shown while the lists are examined ("Please wait - 3"); the
    // callback also lets pending window messages run.
    using StatusFn = std::function<void(const std::string&)>;

    // Selection kinds of Create.
    static constexpr int kWordLists = 1;
    static constexpr int kThesaurus = 2;
    static constexpr int kExtras = 3;
    static constexpr int kDemo = 4;
    static constexpr int kThreeToEight = 6;

    // Lists folder (path ending in "/"), keeps the files whose names pass the
    // filter of `kind`, and loads the first `toLoad` kept lists: AllText is
    // their texts joined. Each of them is read when its text is first needed;
    // one that cannot be read or unpacked then has an empty text.
    void Create(const std::string& folder, int kind, const StatusFn& status = {}, int toLoad = 11);
    // Lists given as texts rather than files (no names or paths), as if each
    // had been loaded; AllText is empty until a selection.
    void UseTexts(std::vector<std::string> texts);

    // Reads list i again and appends it to AllText; false when the list
    // could not be read or unpacked (it then contributes nothing).
    bool LoadList(int i);
    // AllText := the concatenation of the given lists' texts, in that order.
    void SelectLists(const std::vector<int>& indexes);
    // Empties AllText (the word-list box does this before reloading).
    void ClearAllText();

    // The text of list i ("" when not loaded, or for an index out of range).
    std::string_view Text(int i) const;
    // List i was unpacked from an archive.
    bool Loaded(int i) const;

    // A random entry of AllText; an empty key when AllText is shorter than
    // 1000 characters or holds no usable entry.
    // Each draw is p = max(5, rng.random(length - 1)), a 0-based position;
    // the entry is the line around p (from just after the last control
    // character at or before p, at most 5555 bytes, up to the first CR, with
    // blanks and control characters trimmed). Empty and ";" lines are drawn
    // again, at most 10000 times in all; each draw is a binary search.
    DictEntry RandomEntry(Random& rng) const;
    // The first space-separated token of RandomEntry's key.
    std::string RandomWord(Random& rng) const;
    // Lengths of a bonus word, in bytes.
    static constexpr std::size_t kBonusMinLength = 3;
    static constexpr std::size_t kBonusMaxLength = 6;
    // What RandomWord drawing again and again until its word has a bonus
    // word's length would give, with the same odds for every line, in one
    // draw: an empty word when AllText is shorter than 1000 characters or
    // holds no such word, so the caller never loops.
    std::string RandomBonusWord(Random& rng) const;

    // True when LF + candidate + CR occurs in the upper-cased AllText, that
    // is when some entry line is exactly the candidate. Upper-casing maps
    // ASCII a-z only; other bytes (the text is Latin-1) stay as they are, and
    // the candidate itself is not upper-cased.
    bool IsWord(std::string_view candidate) const {
        if (allWaiting_) joinWaiting_();
        return index_.Contains(allText_, candidate);
    }

    // The first explanation the word text gives a word ("CAT=[N] !FELINE
    // MAMMAL ...!" gives "FELINE MAMMAL ..."), "" when it gives none.
    std::string Meaning(std::string_view word) const;

    const std::string& AllText() const;
    int Count() const { return static_cast<int>(Names.size()); }
    // Bytes held for the word text and its indexes, for the benchmarks.
    std::size_t HeldBytes() const;

    std::vector<std::string> Paths;
    std::vector<std::string> Names;
    // 1002 after a ZIP list failed to unpack ("No Dicts in ZIP"), else 0;
    // reset by each LoadList and by Create.
    int LastError = 0;
    std::string LastErrorText;

  private:
    struct ListText {
        std::string own;        // the text while it is not a piece of allText_
        bool waiting = false;   // kept by Create and not read yet
        bool unpacked = false;  // came out of an archive
        bool joined = false;    // the text is allText_[at, at + size)
        std::size_t at = 0, size = 0;
    };

    // Reads list i's file into its own text; false when it cannot be read
    // (error 0) or unpacked (error kNoDictsInZip).
    bool readList_(std::size_t i, int& error) const;
    // The text of list i, reading a waiting list first.
    std::string_view textOf_(std::size_t i) const;
    // Joins the lists Create kept, when their joined text is first needed.
    void joinWaiting_() const;
    // allText_ := the texts of `indexes` joined, each list's text moving into
    // it, and the lists that leave it taking their texts back.
    void join_(const std::vector<int>& indexes) const;
    // A list whose text is its piece of allText_ takes a copy of its own.
    void detach_(ListText& list) const;
    void rebuildIndex_() const;
    // The entry index of the current AllText and its bonus-length lines:
    // built with each selection, and after lists were appended at the next
    // draw (so loading eleven lists one after another builds it once).
    EntryIndex& entryIndex_() const;
    uint32_t drawRange_() const;

    // Everything below is brought up to date when first needed, also from
    // the const questions; the dictionary lives on one thread.
    mutable std::vector<ListText> lists_;
    mutable std::string allText_;
    // Create's lists whose joined text AllText is, while not joined yet.
    mutable std::vector<int> waitingAll_;
    mutable bool allWaiting_ = false;
    // Every span from an LF of AllText to the next CR, for IsWord; brought in
    // step whenever AllText changes.
    mutable LineIndex index_;
    mutable EntryIndex entries_;  // see entryIndex_()
    mutable bool entriesReady_ = false;
};

}  // namespace quellion
