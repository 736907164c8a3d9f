// Writing and reading a saved game. The reader takes the lines the writer
// writes, then prints what it read and compares: a text that would not save
// back the same (a hand edit in another spelling, a value out of range that
// the option store would clamp) is refused, naming its first such line.
#include "shell/SavedGame.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "base/FieldText.h"
#include "shell/PositionText.h"

namespace quellion {

namespace {

// Sliders are the only kind never written or read. Every other kind gets its own Option line.
bool StoredKind(OptionKind kind) {
    return kind != OptionKind::Slider;
}

// Check and Radio print 1 or 0, and Combo and Edit print their quoted text. Spin, Slider and
// Colour fall through to the integer value.
std::string OptionText(const Options& options, const OptionSpec& entry) {
    switch (entry.kind) {
        case OptionKind::Check:
        case OptionKind::Radio:
            return options.checked(entry.id) ? "1" : "0";
        case OptionKind::Combo:
        case OptionKind::Edit:
            return QuoteLatin1(options.text(entry.id));
        case OptionKind::Spin:
        case OptionKind::Slider:
        case OptionKind::Colour:
            break;
    }
    return std::to_string(options.value(entry.id));
}

// Prints 16 lowercase hex digits, zero padded, so 255 prints as 00000000000000ff. The 24-byte
// buffer holds the 16 digits and the terminator.
std::string Hex64(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Accepts exactly 16 digits, in lowercase only, as Hex64 prints them. A word in capitals is
// refused here, before the print-back check.
bool ReadHex64(const std::string& text, uint64_t& out) {
    if (text.size() != 16) return false;
    out = 0;
    for (char ch : text) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else
            return false;
        // Each digit shifts in four bits, so after 16 digits all 64 bits are filled and nothing is
        // shifted out.
        out = out << 4 | static_cast<uint64_t>(d);
    }
    return true;
}

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Reads the fields after the Timers head into g. Each key must be one of the four names. A key
// given twice is simply read twice here and left for the print-back check to refuse.
bool ReadTimers(const std::vector<Field>& fields, int lineNo, SavedGame& g, std::string& fault) {
    struct Timer {
        const char* name;
        int64_t max;
        uint32_t* value;
    };
    // Clock goes into a local 0..1 value and becomes clockRunning only after every field has
    // passed.
    uint32_t clock = 0;
    // Played may use the whole uint32_t range. The two periodic values are capped at 3600000 ms,
    // and Clock at 1.
    const Timer timers[] = {{"Played", UINT32_MAX, &g.playedMs},
                            {"Clock", 1, &clock},
                            {"PeriodicDue", 3600000, &g.periodicDueMs},
                            {"PeriodicEvery", 3600000, &g.periodicEveryMs}};
    for (size_t i = 1; i < fields.size(); i++) {
        const Field& f = fields[i];
        bool known = false;
        for (const Timer& t : timers) {
            if (f.key != t.name) continue;
            int64_t v = 0;
            // The lower bound is always 0, so a negative timer is refused along with a quoted or
            // missing value.
            if (!f.hasValue || f.quoted || !ParseBoundedInt(f.value, 0, t.max, v)) {
                fault = At(lineNo) + f.key + " needs a number in 0.." + std::to_string(t.max);
                return false;
            }
            *t.value = static_cast<uint32_t>(v);
            known = true;
        }
        if (!known) {
            fault = At(lineNo) + "unknown timer \"" + f.key + "\"";
            return false;
        }
    }
    g.clockRunning = clock != 0;
    return true;
}

// An Option line is the head plus exactly one Name=value. A bare name, or two pairs, is refused.
bool ReadOption(const std::vector<Field>& fields, int lineNo, Options& options,
                std::string& fault) {
    if (fields.size() != 2 || !fields[1].hasValue) {
        fault = At(lineNo) + "an Option line holds one Name=value";
        return false;
    }
    const Field& f = fields[1];
    const Opt id = Options::find(f.key);
    // A name the option table does not know and a Slider, which is never written, both count as
    // unknown.
    if (id == Opt::Count_ || !StoredKind(Options::entry(id).kind)) {
        fault = At(lineNo) + "unknown option \"" + f.key + "\"";
        return false;
    }
    const OptionKind kind = Options::entry(id).kind;
    if (kind == OptionKind::Combo || kind == OptionKind::Edit) {
        if (!f.quoted) {
            fault = At(lineNo) + f.key + " needs a quoted text";
            return false;
        }
        options.setText(id, f.value);
        return true;
    }
    const bool flag = kind == OptionKind::Check || kind == OptionKind::Radio;
    int64_t v = 0;
    // Check and Radio take 0 or 1, while Spin and Colour take any int. If the option store clamps
    // the value, the print-back comparison in ParseSavedGame catches that.
    if (f.quoted || !ParseBoundedInt(f.value, flag ? 0 : INT32_MIN, flag ? 1 : INT32_MAX, v)) {
        fault = At(lineNo) + f.key + (flag ? " needs 0 or 1" : " needs a number");
        return false;
    }
    if (flag)
        options.setChecked(id, v != 0);
    else
        options.setValue(id, static_cast<int>(v));
    return true;
}

}  // namespace

// Writes the version line, Timers, Random with its four words, one Option line per stored option
// in table order, and then the position.
std::string PrintSavedGame(const SavedGame& g) {
    std::ostringstream out;
    out << kSavedGameVersionLine << '\n';
    out << "Timers Played=" << g.playedMs << " Clock=" << (g.clockRunning ? 1 : 0)
        << " PeriodicDue=" << g.periodicDueMs << " PeriodicEvery=" << g.periodicEveryMs << '\n';
    out << "Random";
    for (uint64_t w : g.random)
        out << ' ' << Hex64(w);
    out << '\n';
    for (const OptionSpec& entry : Options::table())
        if (StoredKind(entry.kind))
            out << "Option " << entry.name << '=' << OptionText(g.options, entry) << '\n';
    out << PrintPosition(g.board, g.values);
    return out.str();
}

bool ParseSavedGame(const std::string& text, SavedGame& g, std::string& fault) {
    const std::vector<std::string> lines = SplitLines(text);
    // A first line that starts with the version prefix but names another version gets its own
    // message. Anything else is treated as not a saved game.
    if (lines.empty() || lines[0] != kSavedGameVersionLine) {
        const std::string first = lines.empty() ? std::string() : lines[0];
        const std::string prefix = "Quellion saved game version ";
        if (first.compare(0, prefix.size(), prefix) == 0)
            fault = "line 1: version " + first.substr(prefix.size()) +
                    " is not one this game reads (it reads version 1)";
        else
            fault = "line 1: this is not a saved game of Quellion";
        return false;
    }
    bool timers = false, random = false;
    // Ends as the index of the first line whose head is Board, or as lines.size() when there is
    // none.
    size_t board = 1;
    for (; board < lines.size(); board++) {
        // lineNo counts from 1, so lines[board] is reported as line board + 1.
        const int lineNo = static_cast<int>(board) + 1;
        std::vector<Field> fields;
        TextError err;
        if (!SplitFields(lines[board], lineNo, fields, err)) {
            fault = err.describe();
            return false;
        }
        if (fields.empty()) {
            fault = At(lineNo) + "an empty line";
            return false;
        }
        // A head written as Key=value counts as empty and so falls through to the unknown-line
        // branch.
        const std::string& head = fields[0].hasValue ? std::string() : fields[0].key;
        if (head == "Board") break;
        if (head == "Timers") {
            if (!ReadTimers(fields, lineNo, g, fault)) return false;
            timers = true;
        } else if (head == "Random") {
            // The Random line needs five fields: the head and four bare words, each in Hex64 form.
            if (fields.size() != 5) {
                fault = At(lineNo) + "the random state is four words of 16 hex digits";
                return false;
            }
            for (size_t i = 0; i < 4; i++)
                if (fields[i + 1].hasValue || !ReadHex64(fields[i + 1].key, g.random[i])) {
                    fault = At(lineNo) + "the random state is four words of 16 hex digits";
                    return false;
                }
            if ((g.random[0] | g.random[1] | g.random[2] | g.random[3]) == 0) {
                fault = At(lineNo) + "a random state of all zeros";
                return false;
            }
            random = true;
        } else if (head == "Option") {
            if (!ReadOption(fields, lineNo, g.options, fault)) return false;
        } else {
            fault = At(lineNo) + "unknown line \"" + fields[0].key + "\"";
            return false;
        }
    }
    // The checks run in this order, so a text missing both Timers and the board reports Timers.
    if (!timers || !random || board == lines.size()) {
        fault = !timers   ? "the Timers line is missing"
                : !random ? "the Random line is missing"
                          : "the board is missing";
        return false;
    }

    std::string position;
    // Everything from the Board line to the end is the position. Each line gets its newline back
    // after SplitLines.
    for (size_t i = board; i < lines.size(); i++)
        position += lines[i] + '\n';
    TextError err;
    if (!ParsePosition(position, g.board, g.values, err, static_cast<int>(board))) {
        fault = err.describe();
        return false;
    }
    // Only a running game is accepted. Any other Phase, even one read correctly, is refused.
    if (g.values.phase != Phase::Playing) {
        fault = "the game is not one that was running (Phase must be Playing)";
        return false;
    }

    // What was read must print back as it stands.
    const std::vector<std::string> again = SplitLines(PrintSavedGame(g));
    // Runs over the longer of the two texts, so extra or missing trailing lines are found as well.
    for (size_t i = 0; i < std::max(lines.size(), again.size()); i++) {
        if (i < lines.size() && i < again.size() && lines[i] == again[i]) continue;
        // The expected line is cut to 60 characters. When the read text ends early, the message
        // names the line the writer would have put there.
        const std::string expected = again.size() > i ? again[i].substr(0, 60) : std::string();
        fault = At(static_cast<int>(i) + 1) +
                (i < again.size() ? "not as this version writes it (\"" + expected + "\")"
                                  : "more than this version writes");
        return false;
    }
    // Checked after the comparison, so a text with a differing line reports that line first. A
    // text with CR line ends, or no final newline, fails here even when every line matched.
    if (text.empty() || text.back() != '\n' || text.find('\r') != std::string::npos) {
        fault = "the lines must end with a single line feed each";
        return false;
    }
    return true;
}

}  // namespace quellion
