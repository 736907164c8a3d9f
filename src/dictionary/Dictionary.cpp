// The word lists: finding the files, loading them in any of their three
// forms, joining the selected ones and drawing random entries.
#include "dictionary/Dictionary.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <new>
#include <system_error>

#include "dictionary/ListFile.h"

namespace quellion {

namespace {

// Draws RandomEntry makes before it gives up on a text with few usable lines.
constexpr int kMaxDraws = 10000;
// RandomEntry needs a word text of at least this many characters.
constexpr std::size_t kMinDrawText = 1000;
// The lower-case extension MatchesMask compares against; Create also cuts this many bytes off each
// file name to form its Names entry.
constexpr std::string_view kMaskExt = ".dict";

// Only ASCII a-z are mapped; every other byte, including Latin-1 letters, comes back unchanged.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every byte up to and including space counts as blank, so Trim also strips CR, LF, tabs and other
// control characters.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// Plain case-sensitive substring tests on the file name: "Big Words.dict" passes kWordLists, while
// "Words Thesaurus.dict" does not. An unknown kind, such as 5, passes nothing, so Create then
// keeps no list.
bool PassesFilter(std::string_view name, int kind) {
    switch (kind) {
        case Dictionary::kWordLists:
            return (Has(name, "List") || Has(name, "Words")) && !Has(name, "Thesaurus") &&
                   !Has(name, "Dictionary") && !Has(name, "Terms");
        case Dictionary::kThesaurus:
            return Has(name, "Thesaurus");
        case Dictionary::kExtras:
            return Has(name, "Yellow") || Has(name, "Cities") || Has(name, "Demo");
        case Dictionary::kDemo:
            return Has(name, "Demo");
        case Dictionary::kThreeToEight:
            return Has(name, "3-8 Letter Words");
        default:
            return false;
    }
}

// The mask "*.DICT", matched without regard to case.
bool MatchesMask(std::string_view name) {
    // Names shorter than the extension cannot match; only ASCII capitals are folded, so "A.DICT"
    // and "a.Dict" both match.
    if (name.size() < kMaskExt.size()) return false;
    std::string_view ext = name.substr(name.size() - kMaskExt.size());
    for (std::size_t k = 0; k < ext.size(); ++k) {
        char c = ext[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kMaskExt[k]) return false;
    }
    return true;
}

// File-name order: without regard to ASCII case, ties broken byte by byte so
// the order never depends on the directory's own order.
bool NameLess(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const char x = UpperAscii(a[k]);
        const char y = UpperAscii(b[k]);
        // The first differing letter after folding decides: "abc" sorts before "ABD" because C is
        // below D.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    // Folded-equal prefixes put the shorter name first; names equal apart from case fall to plain
    // byte order, so "A.DICT" precedes "a.dict".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// A folder that cannot be opened gives an empty list; an error while iterating stops with the
// names found so far, and entries that are not regular files, or whose type cannot be checked, are
// skipped.
std::vector<std::string> ListFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || fileEc) continue;
        std::string name = it->path().filename().string();
        if (MatchesMask(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

std::string UpperCopy(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = UpperAscii(c);
    return u;
}

bool ValidIndex(int i, std::size_t count) {
    return i >= 0 && static_cast<std::size_t>(i) < count;
}

}  // namespace

void Dictionary::Create(const std::string& folder, int kind, const StatusFn& status, int toLoad) {
    // lists_ is emptied before ClearAllText, so no old list copies its piece back out of allText_
    // only to be dropped.
    lists_.clear();
    ClearAllText();
    Paths.clear();
    Names.clear();
    LastError = 0;
    LastErrorText.clear();

    const std::vector<std::string> files = ListFolder(folder);
    for (std::size_t k = 0; k < files.size(); ++k) {
        // The status counts down over every file, rejected ones included: three files show "Please
        // wait - 3", "- 2", "- 1".
        if (status) status("Please wait - " + std::to_string(files.size() - k));
        const std::string& name = files[k];
        if (!PassesFilter(name, kind)) continue;
        // The path is a plain concatenation, so the folder must already end in a separator.
        Paths.push_back(folder + name);
        Names.push_back(name.substr(0, name.size() - kMaskExt.size()));
        lists_.emplace_back();
        const int i = Count() - 1;
        // i counts kept lists only, so toLoad 11 marks the first eleven lists that pass the
        // filter; nothing is read here, and allWaiting_ makes AllText their join once it is first
        // needed.
        if (i < toLoad) {
            lists_.back().waiting = true;
            waitingAll_.push_back(i);
            allWaiting_ = true;
        }
    }
}

// Paths and Names get one empty string per text so Count matches the list count; each text becomes
// its list's own text, neither waiting nor joined.
void Dictionary::UseTexts(std::vector<std::string> texts) {
    lists_.clear();
    ClearAllText();
    Paths.assign(texts.size(), std::string());
    Names.assign(texts.size(), std::string());
    LastError = 0;
    LastErrorText.clear();
    lists_.resize(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        lists_[i].own = std::move(texts[i]);
}

bool Dictionary::readList_(std::size_t i, int& error) const {
    ListText& list = lists_[i];
    // The list stops waiting and loses its old text before anything is read, so a failed read
    // leaves an empty text that textOf_ does not try to read again.
    list.waiting = false;
    list.unpacked = false;
    std::string().swap(list.own);
    error = 0;
    if (i >= Paths.size()) return false;
    std::optional<std::string> bytes = ReadWholeFile(Paths[i]);
    if (!bytes) return false;
    bool unpacked = false;
    std::optional<std::string> text;
    // A list too big for the memory left is a list that cannot be read,
    // not the end of the game.
    try {
        text = DecodeListFile(std::move(*bytes), &unpacked);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The file was read but DecodeListFile gave no text; only this case reports kNoDictsInZip,
    // while an unreadable file or exhausted memory return with error 0.
    if (!text) {
        error = kNoDictsInZip;
        return false;
    }
    list.own = std::move(*text);
    list.unpacked = unpacked;
    return true;
}

std::string_view Dictionary::textOf_(std::size_t i) const {
    ListText& list = lists_[i];
    if (list.waiting) {
        int error = 0;
        readList_(i, error);
    }
    // The view points into allText_ and holds only until allText_ next changes.
    if (list.joined) return std::string_view(allText_).substr(list.at, list.size);
    return list.own;
}

std::string_view Dictionary::Text(int i) const {
    if (!ValidIndex(i, lists_.size())) return {};
    return textOf_(static_cast<std::size_t>(i));
}

bool Dictionary::Loaded(int i) const {
    if (!ValidIndex(i, lists_.size())) return false;
    // The text is fetched first so that a waiting list is read and its unpacked flag reflects the
    // file.
    textOf_(static_cast<std::size_t>(i));
    return lists_[static_cast<std::size_t>(i)].unpacked;
}

bool Dictionary::LoadList(int i) {
    LastError = 0;
    LastErrorText.clear();
    if (!ValidIndex(i, lists_.size()) || Paths.size() != lists_.size()) return false;
    // Create's waiting lists are joined before this list is appended; joining them later would
    // replace allText_ and drop the appended text.
    joinWaiting_();
    const std::size_t at = static_cast<std::size_t>(i);
    // A text of this list already in AllText stays there, but is no longer
    // the list's: the list's text is what is read now.
    lists_[at].joined = false;
    int error = 0;
    if (!readList_(at, error)) {
        if (error == kNoDictsInZip) {
            LastError = kNoDictsInZip;
            LastErrorText = kNoDictsInZipText;
        }
        return false;
    }
    ListText& list = lists_[at];
    // Only the entry index waits for the next draw; the line index is extended from oldSize.
    // Example: with 5000 bytes already joined and a 2000-byte list, the list becomes
    // allText_[5000, 7000).
    entriesReady_ = false;
    const std::size_t oldSize = allText_.size();
    allText_ += list.own;
    list.joined = true;
    list.at = oldSize;
    list.size = list.own.size();
    // The text now lives only in allText_, so the list's own copy is freed.
    std::string().swap(list.own);
    index_.Append(allText_, oldSize);
    return true;
}

void Dictionary::SelectLists(const std::vector<int>& indexes) {
    std::vector<int> valid;
    // Out-of-range indexes are dropped without notice; repeated indexes stay and are joined twice.
    for (int i : indexes)
        if (ValidIndex(i, lists_.size())) valid.push_back(i);
    // Every word game selects its lists again; when the joined text would be
    // the one already indexed, the index is kept as it is.
    bool same = allWaiting_ && valid == waitingAll_;
    if (!allWaiting_) {
        // The total size is a cheap first test before comparing piece by piece. Example: lists of
        // 300 and 700 bytes against a 1000-byte allText_ that holds exactly those two texts in
        // that order keeps the current indexes.
        std::size_t total = 0;
        for (int i : valid)
            total += textOf_(static_cast<std::size_t>(i)).size();
        if (total == allText_.size()) {
            std::size_t at = 0;
            same = true;
            for (int i : valid) {
                const std::string_view t = textOf_(static_cast<std::size_t>(i));
                if (std::string_view(allText_).substr(at, t.size()) != t) {
                    same = false;
                    break;
                }
                at += t.size();
            }
        }
    }
    // joinWaiting_ does nothing here unless the selection matched Create's waiting lists.
    if (same) {
        joinWaiting_();
        // Lists appended since are indexed for draws now, not in a game.
        if (allText_.size() >= kMinDrawText) entryIndex_();
        return;
    }
    // Create's lists that are not selected stay unread.
    allWaiting_ = false;
    waitingAll_.clear();
    join_(valid);
}

void Dictionary::ClearAllText() {
    allWaiting_ = false;
    waitingAll_.clear();
    // Joined lists take copies of their pieces before allText_ is freed; rebuildIndex_ then
    // indexes the empty text, which leaves no entry index.
    for (ListText& list : lists_)
        detach_(list);
    std::string().swap(allText_);
    rebuildIndex_();
}

const std::string& Dictionary::AllText() const {
    joinWaiting_();
    return allText_;
}

std::size_t Dictionary::HeldBytes() const {
    // Capacities rather than sizes are summed, so reserved but unused memory counts too.
    std::size_t bytes = allText_.capacity() + index_.Bytes() + entries_.Bytes();
    for (const ListText& list : lists_)
        bytes += list.own.capacity();
    return bytes;
}

void Dictionary::joinWaiting_() const {
    if (!allWaiting_) return;
    // The flag is cleared and the waiting indexes swapped out first, so the join runs once and
    // waitingAll_ is left empty.
    allWaiting_ = false;
    std::vector<int> lists;
    lists.swap(waitingAll_);
    join_(lists);
}

void Dictionary::detach_(ListText& list) const {
    if (!list.joined) return;
    // Copies the piece out of the current allText_, so it must run before allText_ is replaced.
    list.own.assign(allText_, list.at, list.size);
    list.joined = false;
}

void Dictionary::join_(const std::vector<int>& indexes) const {
    std::vector<std::size_t> sizes;
    std::size_t total = 0;
    for (int i : indexes) {
        // Sizes are taken first; fetching them also reads any list still waiting.
        sizes.push_back(textOf_(static_cast<std::size_t>(i)).size());
        total += sizes.back();
    }
    std::string joined;
    if (indexes.size() == 1 && !lists_[static_cast<std::size_t>(indexes[0])].joined) {
        // One list on its own: its text moves over as it is.
        joined = std::move(lists_[static_cast<std::size_t>(indexes[0])].own);
    } else {
        joined.reserve(total);
        for (int i : indexes)
            joined += textOf_(static_cast<std::size_t>(i));
    }
    // Lists leaving the joined text take their texts back first.
    std::vector<bool> in(lists_.size(), false);
    for (int i : indexes)
        in[static_cast<std::size_t>(i)] = true;
    // Lists left out copy their pieces back while the old allText_ still exists; selected lists
    // that were joined are not detached, since their pieces are placed anew below.
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (!in[i]) detach_(lists_[i]);
    std::size_t at = 0;
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(indexes[k]);
        // A list named twice: its second copy belongs to no list.
        if (in[i]) {
            in[i] = false;
            ListText& list = lists_[i];
            std::string().swap(list.own);
            list.joined = true;
            list.at = at;
            list.size = sizes[k];
        }
        at += sizes[k];
    }
    allText_ = std::move(joined);
    rebuildIndex_();
}

// The line index is rebuilt from offset 0 over the whole text, unlike LoadList's append.
void Dictionary::rebuildIndex_() const {
    entriesReady_ = false;
    entries_.Clear();
    index_.Clear();
    index_.Append(allText_, 0);
    // A new selection is indexed for draws at once, so that no draw of a game
    // pays for it. Lists appended one by one are indexed at the first draw.
    if (allText_.size() >= kMinDrawText) entryIndex_();
}

uint32_t Dictionary::drawRange_() const {
    // The last position, capped so it fits rng.random's int: 1,000,000 bytes give 999,999. Every
    // caller has first checked for at least 1000 bytes, so size() - 1 never wraps.
    return allText_.size() - 1 > static_cast<std::size_t>(INT_MAX)
               ? static_cast<uint32_t>(INT_MAX)
               : static_cast<uint32_t>(allText_.size() - 1);
}

EntryIndex& Dictionary::entryIndex_() const {
    if (!entriesReady_) {
        // Build indexes the lines over the draw range, then SelectWordLengths picks the lines
        // whose words are 3 to 6 bytes long for RandomBonusWord.
        entries_.Build(allText_, drawRange_());
        entries_.SelectWordLengths(allText_, kBonusMinLength, kBonusMaxLength);
        entriesReady_ = true;
    }
    return entries_;
}

DictEntry Dictionary::RandomEntry(Random& rng) const {
    DictEntry entry;
    joinWaiting_();
    if (allText_.size() < kMinDrawText) return entry;
    const EntryIndex& entries = entryIndex_();
    // Without a usable line every draw would be drawn again.
    if (entries.Empty()) return entry;
    const int range = static_cast<int>(drawRange_());
    std::string_view line;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws) return entry;
        // Draws below 5 all land on position 5; a position whose line LineAt rejects is drawn
        // again, up to kMaxDraws times in all.
        const uint32_t p = static_cast<uint32_t>(std::max(5, rng.random(range)));
        const uint32_t start = entries.LineAt(p);
        if (start == EntryIndex::kNone) continue;
        line = EntryLineAt(allText_, start);
        break;
    }

    std::string whole(line);
    std::size_t eq = whole.find('=');
    // A line without "=" gets one appended, so its whole text becomes the key and rest is empty:
    // "CAT" gives key "CAT".
    if (eq == std::string::npos) {
        whole += '=';
        eq = whole.size() - 1;
    }
    entry.key = std::string(Trim(UpperCopy(std::string_view(whole).substr(0, eq))));
    const std::string_view rest = std::string_view(whole).substr(eq + 1);

    // Tags are case-sensitive substrings anywhere after the "="; the last test matches any tag
    // that starts with one of those four letters.
    if (Has(rest, "[V]")) entry.classes |= ClassVerb;
    if (Has(rest, "[N]")) entry.classes |= ClassNoun;
    if (Has(rest, "[Av]")) entry.classes |= ClassAdverb;
    if (Has(rest, "[Aj]")) entry.classes |= ClassAdjective;
    if (Has(rest, "[P") || Has(rest, "[C") || Has(rest, "[O") || Has(rest, "[I")) {
        entry.classes |= ClassOther;
    }

    std::string& expl = entry.explanation;
    // Text between each pair of "!" is one piece, and searching resumes after the closing "!", so
    // text between pieces is skipped. Example: "!FELINE! !ab! !PET!" gives "FELINE; PET", since
    // pieces of two bytes or fewer are dropped.
    for (std::size_t from = 0;;) {
        const std::size_t open = rest.find('!', from);
        if (open == std::string_view::npos) break;
        const std::size_t close = rest.find('!', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view piece = rest.substr(open + 1, close - open - 1);
        if (piece.size() > 2) {
            if (!expl.empty()) expl += "; ";
            expl += piece;
        }
        from = close + 1;
    }
    // Trailing bytes other than space, ";" or A-Z are removed: "PET." ends as "PET".
    while (!expl.empty()) {
        const char c = expl.back();
        if (c == ' ' || c == ';' || (c >= 'A' && c <= 'Z')) break;
        expl.pop_back();
    }
    return entry;
}

std::string Dictionary::Meaning(std::string_view word) const {
    if (word.empty()) return {};
    const std::string& text = AllText();
    // The word must follow an LF and is matched exactly as given, not upper-cased, so a word on
    // the very first line of AllText is never found.
    const std::string wanted = "\n" + std::string(word) + "=";
    const std::size_t at = text.find(wanted);
    if (at == std::string::npos) return {};
    const std::size_t from = at + wanted.size();
    const std::size_t end = text.find_first_of("\r\n", from);
    // With no line end after the word, substr's npos length runs to the end of the text.
    const std::string_view rest =
        std::string_view(text).substr(from, end == std::string::npos ? end : end - from);
    // Returns the first trimmed piece longer than two bytes; a "!" with no closing partner ends
    // the search with "".
    for (std::size_t pos = 0;;) {
        const std::size_t open = rest.find('!', pos);
        if (open == std::string_view::npos) return {};
        const std::size_t close = rest.find('!', open + 1);
        if (close == std::string_view::npos) return {};
        const std::string_view piece = Trim(rest.substr(open + 1, close - open - 1));
        if (piece.size() > 2) return std::string(piece);
        pos = close + 1;
    }
}

std::string Dictionary::RandomWord(Random& rng) const {
    const std::string key = RandomEntry(rng).key;
    // The key up to its first space; a key without a space is returned whole, and an empty key
    // gives "".
    return key.substr(0, key.find(' '));
}

std::string Dictionary::RandomBonusWord(Random& rng) const {
    joinWaiting_();
    if (allText_.size() < kMinDrawText) return std::string();
    const EntryIndex& entries = entryIndex_();
    // A weighted pick among the selected lines; a total of 0 means no line has a bonus-length
    // word, and "" is returned at once.
    const uint32_t total = entries.SelectedWeight();
    if (total == 0) return std::string();
    const uint32_t start =
        entries.SelectedLine(static_cast<uint32_t>(rng.random(static_cast<int>(total))));
    return EntryWord(EntryLineAt(allText_, start));
}

}  // namespace quellion
