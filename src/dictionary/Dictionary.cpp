// The word lists: finding the files, loading them in any of their three
// forms, joining the selected ones and drawing random entries.
#include "dictionary/Dictionary.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "dictionary/ListFile.h"

namespace quellion {

namespace {

// Draws RandomEntry makes before it gives up on a text with few usable lines.
constexpr int kMaxDraws = 10000;
// RandomEntry needs a word text of at least this many characters.
constexpr std::size_t kMinDrawText = 1000;
constexpr std::string_view kMaskExt = ".dict";

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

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
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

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

}  // namespace

void Dictionary::Create(const std::string& folder, int kind, const StatusFn& status, int toLoad) {
    Texts.clear();
    Paths.clear();
    Names.clear();
    Loaded.clear();
    LastError = 0;
    LastErrorText.clear();
    ClearAllText();

    const std::vector<std::string> files = ListFolder(folder);
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (status) status("Please wait - " + std::to_string(files.size() - k));
        const std::string& name = files[k];
        if (!PassesFilter(name, kind)) continue;
        Paths.push_back(folder + name);
        Names.push_back(name.substr(0, name.size() - kMaskExt.size()));
        Texts.emplace_back();
        Loaded.push_back(false);
        const int i = Count() - 1;
        if (i < toLoad) LoadList(i);
    }
}

bool Dictionary::LoadList(int i) {
    LastError = 0;
    LastErrorText.clear();
    if (i < 0 || i >= Count() || Texts.size() != Names.size() || Paths.size() != Names.size() ||
        Loaded.size() != Names.size()) {
        return false;
    }
    const std::size_t at = static_cast<std::size_t>(i);
    Texts[at].clear();
    Loaded[at] = false;
    std::optional<std::string> bytes = ReadWholeFile(Paths[at]);
    if (!bytes) return false;
    bool unpacked = false;
    std::optional<std::string> text = DecodeListFile(std::move(*bytes), &unpacked);
    if (!text) {
        LastError = kNoDictsInZip;
        LastErrorText = kNoDictsInZipText;
        return false;
    }
    Texts[at] = std::move(*text);
    Loaded[at] = unpacked;
    appendText_(Texts[at]);
    return true;
}

void Dictionary::SelectLists(const std::vector<int>& indexes) {
    // Every word game selects its lists again; when the joined text would be
    // the one already indexed, the index is kept as it is.
    std::size_t total = 0;
    for (int i : indexes)
        if (i >= 0 && static_cast<std::size_t>(i) < Texts.size())
            total += Texts[static_cast<std::size_t>(i)].size();
    if (total == allText_.size()) {
        std::size_t at = 0;
        bool same = true;
        for (int i : indexes) {
            if (i < 0 || static_cast<std::size_t>(i) >= Texts.size()) continue;
            const std::string& t = Texts[static_cast<std::size_t>(i)];
            if (allText_.compare(at, t.size(), t) != 0) {
                same = false;
                break;
            }
            at += t.size();
        }
        if (same) {
            // Lists appended since are indexed for draws now, not in a game.
            if (allText_.size() >= kMinDrawText) entryIndex_();
            return;
        }
    }
    allText_.clear();
    allText_.reserve(total);
    for (int i : indexes) {
        if (i >= 0 && static_cast<std::size_t>(i) < Texts.size()) {
            allText_ += Texts[static_cast<std::size_t>(i)];
        }
    }
    rebuildIndex_();
}

void Dictionary::ClearAllText() {
    allText_.clear();
    rebuildIndex_();
}

void Dictionary::appendText_(const std::string& text) {
    entriesReady_ = false;
    const std::size_t oldSize = upper_.size();
    allText_ += text;
    upper_ += UpperCopy(text);
    index_.Append(upper_, oldSize);
}

void Dictionary::rebuildIndex_() {
    entriesReady_ = false;
    upper_ = UpperCopy(allText_);
    index_.Clear();
    index_.Append(upper_, 0);
    // A new selection is indexed for draws at once, so that no draw of a game
    // pays for it. Lists appended one by one are indexed at the first draw.
    if (allText_.size() >= kMinDrawText) entryIndex_();
}

bool Dictionary::IsWord(std::string_view candidate) const {
    return index_.Contains(upper_, candidate);
}

uint32_t Dictionary::drawRange_() const {
    return allText_.size() - 1 > static_cast<std::size_t>(INT_MAX)
               ? static_cast<uint32_t>(INT_MAX)
               : static_cast<uint32_t>(allText_.size() - 1);
}

EntryIndex& Dictionary::entryIndex_() const {
    if (!entriesReady_) {
        entries_.Build(allText_, drawRange_());
        entries_.SelectWordLengths(allText_, kBonusMinLength, kBonusMaxLength);
        entriesReady_ = true;
    }
    return entries_;
}

DictEntry Dictionary::RandomEntry(Random& rng) const {
    DictEntry entry;
    if (allText_.size() < kMinDrawText) return entry;
    const EntryIndex& entries = entryIndex_();
    // Without a usable line every draw would be drawn again.
    if (entries.Empty()) return entry;
    const int range = static_cast<int>(drawRange_());
    std::string_view line;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws) return entry;
        const uint32_t p = static_cast<uint32_t>(std::max(5, rng.random(range)));
        const uint32_t start = entries.LineAt(p);
        if (start == EntryIndex::kNone) continue;
        line = EntryLineAt(allText_, start);
        break;
    }

    std::string whole(line);
    std::size_t eq = whole.find('=');
    if (eq == std::string::npos) {
        whole += '=';
        eq = whole.size() - 1;
    }
    entry.key = std::string(Trim(UpperCopy(std::string_view(whole).substr(0, eq))));
    const std::string_view rest = std::string_view(whole).substr(eq + 1);

    if (Has(rest, "[V]")) entry.classes |= ClassVerb;
    if (Has(rest, "[N]")) entry.classes |= ClassNoun;
    if (Has(rest, "[Av]")) entry.classes |= ClassAdverb;
    if (Has(rest, "[Aj]")) entry.classes |= ClassAdjective;
    if (Has(rest, "[P") || Has(rest, "[C") || Has(rest, "[O") || Has(rest, "[I")) {
        entry.classes |= ClassOther;
    }

    std::string& expl = entry.explanation;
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
    while (!expl.empty()) {
        const char c = expl.back();
        if (c == ' ' || c == ';' || (c >= 'A' && c <= 'Z')) break;
        expl.pop_back();
    }
    return entry;
}

std::string Dictionary::RandomWord(Random& rng) const {
    const std::string key = RandomEntry(rng).key;
    return key.substr(0, key.find(' '));
}

std::string Dictionary::RandomBonusWord(Random& rng) const {
    if (allText_.size() < kMinDrawText) return std::string();
    const EntryIndex& entries = entryIndex_();
    const uint32_t total = entries.SelectedWeight();
    if (total == 0) return std::string();
    const uint32_t start =
        entries.SelectedLine(static_cast<uint32_t>(rng.random(static_cast<int>(total))));
    return EntryWord(EntryLineAt(allText_, start));
}

}  // namespace quellion
