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
    // filter of `kind`, and loads the first `toLoad` kept lists.
    void Create(const std::string& folder, int kind, const StatusFn& status = {}, int toLoad = 11);

    // Reads list i again and appends it to AllText; false when the list
    // could not be read or unpacked (it then contributes nothing).
    bool LoadList(int i);
    // AllText := the concatenation of the given lists' texts, in that order.
    void SelectLists(const std::vector<int>& indexes);
    // Empties AllText (the word-list box does this before reloading).
    void ClearAllText();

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
    bool IsWord(std::string_view candidate) const;

    const std::string& AllText() const { return allText_; }
    int Count() const { return static_cast<int>(Names.size()); }

    std::vector<std::string> Texts;
    std::vector<std::string> Paths;
    std::vector<std::string> Names;
    std::vector<bool> Loaded;
    // 1002 after a ZIP list failed to unpack ("No Dicts in ZIP"), else 0;
    // reset by each LoadList and by Create.
    int LastError = 0;
    std::string LastErrorText;

  private:
    void appendText_(const std::string& text);
    void rebuildIndex_();
    // The entry index of the current AllText and its bonus-length lines:
    // built with each selection, and after lists were appended at the next
    // draw (so loading eleven lists one after another builds it once).
    EntryIndex& entryIndex_() const;
    uint32_t drawRange_() const;

    std::string allText_;
    std::string upper_;  // AllText with ASCII a-z upper-cased, kept in step with it
    // Every span from an LF of upper_ to the next CR, for IsWord; brought in
    // step whenever AllText changes.
    LineIndex index_;
    mutable EntryIndex entries_;  // see entryIndex_()
    mutable bool entriesReady_ = false;
};

}  // namespace quellion
