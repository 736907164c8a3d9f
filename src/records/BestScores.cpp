// Best-score tables: ranking, the cut at ten, the file's lines and their
// tolerant reading.
#include "records/BestScores.h"

#include <algorithm>

#include "records/TextFile.h"

namespace quellion {

namespace {

// Only these five names are accepted as a mode, matched exactly and with case. enter() refuses a
// score with any other mode, and ReadEntry skips such a line.
const char* const kModeNames[] = {"Word", "Math", "Card", "Block", "Block Release"};
// The header starts with '#', so parse() skips it when the file is read back.
const char* const kHeader =
    "# Quellion best scores: mode, layout, score, level, seconds, date, helped, name\n";
// Names are cut to this many characters after Clean has blanked their control characters.
constexpr std::size_t kNameLength = 40;

bool KnownMode(const std::string& mode) {
    return std::find(std::begin(kModeNames), std::end(kModeNames), mode) != std::end(kModeNames);
}

// A field written back must read as the same field: no tabs or line ends,
// no control characters, no blanks at the ends.
std::string Clean(const std::string& text, std::size_t length) {
    std::string out;
    for (char ch : text)
        out += static_cast<unsigned char>(ch) < 32 || ch == 127 ? ' ' : ch;
    // Cut before trimming, so a cut that ends on a blank does not leave it.
    const std::size_t b = out.find_first_not_of(' ');
    // An empty or all-blank text returns "" here. This keeps substr away from npos.
    if (b == std::string::npos) return {};
    // Example with length 3: "  ab\tc  " becomes "  ab c  ", b is 2, the cut gives "ab ", and the
    // trim leaves "ab".
    out = out.substr(b, length);
    // out starts with a non-blank at this point, so find_last_not_of never gives npos, and the +1
    // keeps that last non-blank.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

// A whole number of at most nine digits, nothing else.
bool Number(const std::string& field, int& value) {
    // Nine digits keep the value below 10^9, inside int, so the sum below cannot overflow. A sign
    // or an empty field is refused.
    if (field.empty() || field.size() > 9) return false;
    value = 0;
    for (char ch : field) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    return true;
}

// Only the shape is checked: four digits, a dash, two digits, a dash, two digits. Month and day
// ranges are not checked.
bool Date(const std::string& field) {
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (field[i] < '0' || field[i] > '9') return false;
    return true;
}

// The line is split at its first count-1 tabs, and the last field takes the rest, further tabs
// included. With count 8, "a\tb" gives {"a","b"}, two fields, which ReadEntry refuses.
std::vector<std::string> Fields(const std::string& line, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() + 1 < count) {
        const std::size_t tab = line.find('\t', from);
        if (tab == std::string::npos) break;
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

// s is filled as the fields are read, so on false it may be partly written; parse then drops it. A
// bad name is repaired by Clean rather than refused: a tab inside the last field becomes a space.
bool ReadEntry(const std::string& line, BestScore& s) {
    const std::vector<std::string> f = Fields(line, 8);
    if (f.size() != 8) return false;
    s.mode = f[0];
    s.layout = f[1];
    // Comparing with its Clean form refuses a layout with control characters, blanks at its ends
    // or more than 64 characters. Such a layout could not have come from enter().
    if (!KnownMode(s.mode) || s.layout.empty() || Clean(s.layout, 64) != s.layout) return false;
    // Zero and negative scores are refused, the same rule enter() keeps.
    if (!Number(f[2], s.score) || s.score <= 0) return false;
    if (!Number(f[3], s.level)) return false;
    if (!Number(f[4], s.seconds)) return false;
    if (!Date(f[5])) return false;
    s.date = f[5];
    if (f[6] != "0" && f[6] != "1") return false;
    s.helped = f[6] == "1";
    s.name = Clean(f[7], kNameLength);
    return true;
}

}  // namespace

// Returns indexes into entries_, so callers can reach order and renamed. Scores sort high first,
// and equal scores sort by ascending order. Orders are unique, so the sort's result is fully
// determined even though std::sort is not stable.
std::vector<std::size_t> BestScores::ranked(const std::string& mode,
                                            const std::string& layout) const {
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < entries_.size(); i++) {
        const BestScore& s = entries_[i].score;
        if (s.mode == mode && (layout.empty() || s.layout == layout)) picked.push_back(i);
    }
    std::sort(picked.begin(), picked.end(), [this](std::size_t a, std::size_t b) {
        const Stored &x = entries_[a], &y = entries_[b];
        return x.score.score != y.score.score ? x.score.score > y.score.score : x.order < y.order;
    });
    if (picked.size() > kKept) picked.resize(kKept);
    return picked;
}

std::vector<BestScore> BestScores::table(const std::string& mode, const std::string& layout) const {
    std::vector<BestScore> rows;
    for (std::size_t i : ranked(mode, layout))
        rows.push_back(entries_[i].score);
    return rows;
}

// entries_ stays in entry order, so names come out in the order their first entry was made.
std::vector<std::string> BestScores::modes() const {
    std::vector<std::string> names;
    for (const Stored& e : entries_)
        if (std::find(names.begin(), names.end(), e.score.mode) == names.end())
            names.push_back(e.score.mode);
    return names;
}

std::vector<std::string> BestScores::layouts(const std::string& mode) const {
    std::vector<std::string> names;
    for (const Stored& e : entries_)
        if (e.score.mode == mode &&
            std::find(names.begin(), names.end(), e.score.layout) == names.end())
            names.push_back(e.score.layout);
    return names;
}

// The mode-wide ranking puts the highest score at the front.
int BestScores::best(const std::string& mode) const {
    const std::vector<std::size_t> top = ranked(mode, {});
    return top.empty() ? 0 : entries_[top.front()].score.score;
}

// An entry survives when it is among the ten of its own mode-and-layout table. Marks are gathered
// first because ranked() gives indexes into the vector before it is rebuilt. Survivors keep their
// relative order, so their order values stay ascending.
void BestScores::cut() {
    std::vector<bool> keep(entries_.size(), false);
    for (const std::string& mode : modes())
        for (const std::string& layout : layouts(mode))
            for (std::size_t i : ranked(mode, layout))
                keep[i] = true;
    std::vector<Stored> kept;
    for (std::size_t i = 0; i < entries_.size(); i++)
        if (keep[i]) kept.push_back(std::move(entries_[i]));
    entries_ = std::move(kept);
}

// Rejected scores get the default Placing {0, 0, -1}. The new entry takes the next order, so it
// ranks below any equal score already there. cut() may drop the new entry itself. Example: a
// layout table holds ten scores of 50 and a new 50 ranks eleventh, so it is dropped and all ranks
// stay 0.
Placing BestScores::enter(const BestScore& score) {
    Placing placing;
    if (score.score <= 0 || !KnownMode(score.mode)) return placing;
    Stored stored;
    stored.score = score;
    stored.score.layout = Clean(score.layout, 64);
    // A layout that cleans to nothing is stored as "Random".
    if (stored.score.layout.empty()) stored.score.layout = "Random";
    stored.score.name = Clean(score.name, kNameLength);
    stored.order = nextOrder_++;
    const BestScore& s = stored.score;
    entries_.push_back(stored);
    cut();
    // cut() rebuilt entries_, so the new entry is found by its unique order, not by its index.
    auto rankOf = [this, &stored](const std::vector<std::size_t>& top) {
        for (std::size_t r = 0; r < top.size(); r++)
            if (entries_[top[r]].order == stored.order) return static_cast<int>(r) + 1;
        return 0;
    };
    placing.modeRank = rankOf(ranked(s.mode, {}));
    placing.layoutRank = rankOf(ranked(s.mode, s.layout));
    // A mode rank above 0 implies a layout rank above 0, so entry is set whenever the score stands
    // in any table.
    if (placing.layoutRank > 0) placing.entry = stored.order;
    return placing;
}

// Returns false for an unknown entry, including one a later cut() removed.
bool BestScores::rename(int entry, const std::string& name) {
    for (Stored& e : entries_)
        if (e.order == entry) {
            if (e.renamed) return false;
            e.renamed = true;
            e.score.name = Clean(name, kNameLength);
            return true;
        }
    return false;
}

int BestScores::entryOf(const std::string& mode, const std::string& layout, int row) const {
    const std::vector<std::size_t> top = ranked(mode, layout);
    // row is 0-based.
    if (row < 0 || row >= static_cast<int>(top.size())) return -1;
    return entries_[top[static_cast<std::size_t>(row)]].order;
}

std::string BestScores::nameOf(int entry) const {
    for (const Stored& e : entries_)
        if (e.order == entry) return e.score.name;
    return {};
}

bool BestScores::renamable(int entry) const {
    for (const Stored& e : entries_)
        if (e.order == entry) return !e.renamed;
    return false;
}

// Layouts and names were cleaned, so they hold no tabs or line ends, and each line splits back
// into eight fields. parse() numbers lines in file order, which keeps ties ordered as they were.
std::string BestScores::text() const {
    std::string out = kHeader;
    for (const Stored& e : entries_) {
        const BestScore& s = e.score;
        out += s.mode + '\t' + s.layout + '\t' + std::to_string(s.score) + '\t' +
               std::to_string(s.level) + '\t' + std::to_string(s.seconds) + '\t' + s.date + '\t' +
               (s.helped ? "1" : "0") + '\t' + s.name + '\n';
    }
    return out;
}

BestScores BestScores::parse(const std::string& text) {
    BestScores scores;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        // Without a final LF, from passes the end of the text and the loop stops.
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        Stored stored;
        if (!ReadEntry(line, stored.score)) continue;
        // Entries read from the file keep the names they have.
        stored.renamed = true;
        stored.order = scores.nextOrder_++;
        scores.entries_.push_back(std::move(stored));
    }
    scores.cut();
    return scores;
}

// A file that is missing or unreadable gives empty tables with orders starting at 0.
BestScores BestScores::load(const std::string& path) {
    std::string text;
    if (!ReadTextFile(path, text)) return {};
    return parse(text);
}

bool BestScores::save(const std::string& path) const {
    return WriteTextFile(path, text());
}

std::string Ordinal(int n) {
    // The teens take "th": 112 has tens 12 and gives "112th", while 21 has units 1 and gives
    // "21st".
    const int tens = n % 100, units = n % 10;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (units == 1) suffix = "st";
        if (units == 2) suffix = "nd";
        if (units == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string RankText(const Placing& placing, const std::string& mode, const std::string& layout,
                     int best) {
    // The mode's rank is tested before the layout's, so a score in both tables is named by its
    // mode rank.
    if (placing.modeRank == 1) return "Best in " + mode;
    if (placing.modeRank > 1) return Ordinal(placing.modeRank) + " best in " + mode;
    if (placing.layoutRank == 1) return "Best in " + mode + " on " + layout;
    if (placing.layoutRank > 1)
        return Ordinal(placing.layoutRank) + " best in " + mode + " on " + layout;
    if (best <= 0) return {};
    return "your best is " + std::to_string(best);
}

}  // namespace quellion
