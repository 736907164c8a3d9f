// Writing and reading the Game line of a position; the board part is the
// board text's.
#include "shell/PositionText.h"

#include <sstream>

#include "board/BoardText.h"

namespace quellion {

namespace {

// Indexed by the integer value of Mode, both here in ModeName and back in ModeFromName, so Word to
// BlockRelease must be 0 to 4 in this order.
const char* const kModeNames[] = {"Word", "Math", "Card", "Block", "BlockRelease"};
// Indexed by Phase the same way, 0 for Idle up to 3 for Closing; PrintPosition and ReadGameField
// both depend on that order.
const char* const kPhaseNames[] = {"Idle", "Busy", "Playing", "Closing"};

// Each value of the Game line: its name, how it prints and how it reads.
// Numbers are bounded so that no text can push the game outside what play
// itself could reach.
struct NumberValue {
    const char* name;
    // Inclusive bounds that ParseBoundedInt checks before set runs, so set can cast to the
    // member's type without loss. TimeLeft's upper bound of UINT32_MAX does not fit an int, which
    // is why values travel as int64_t.
    int64_t min, max;
    // Widens the member to int64_t for printing, so a bool prints as 0 or 1 and reads back through
    // the 0..1 bound.
    int64_t (*get)(const PlayState&);
    void (*set)(PlayState&, int64_t);
};

// The order here is the order PrintPosition writes the numbers in. Reading accepts them in any
// order, but SavedGame's print-back check then expects this one.
const NumberValue kNumbers[] = {
    {"Score", INT32_MIN, INT32_MAX, [](const PlayState& s) -> int64_t { return s.Score; },
     [](PlayState& s, int64_t v) { s.Score = static_cast<int>(v); }},
    {"Level", 0, 1000, [](const PlayState& s) -> int64_t { return s.Level; },
     [](PlayState& s, int64_t v) { s.Level = static_cast<int>(v); }},
    {"TimeLeft", 0, UINT32_MAX, [](const PlayState& s) -> int64_t { return s.TimeLimitMs; },
     [](PlayState& s, int64_t v) { s.TimeLimitMs = static_cast<uint32_t>(v); }},
    {"GameStartTick", 0, UINT32_MAX, [](const PlayState& s) -> int64_t { return s.GameStartTick; },
     [](PlayState& s, int64_t v) { s.GameStartTick = static_cast<uint32_t>(v); }},
    {"Target", INT32_MIN, INT32_MAX, [](const PlayState& s) -> int64_t { return s.Target; },
     [](PlayState& s, int64_t v) { s.Target = static_cast<int>(v); }},
    {"MinAdvance", 0, INT32_MAX, [](const PlayState& s) -> int64_t { return s.MinAdvance; },
     [](PlayState& s, int64_t v) { s.MinAdvance = static_cast<int>(v); }},
    {"MatchGroup", 0, INT32_MAX, [](const PlayState& s) -> int64_t { return s.MatchGroup; },
     [](PlayState& s, int64_t v) { s.MatchGroup = static_cast<int>(v); }},
    {"CellCount", 0, INT32_MAX, [](const PlayState& s) -> int64_t { return s.CellCount; },
     [](PlayState& s, int64_t v) { s.CellCount = static_cast<int>(v); }},
    {"BoardChanged", 0, 1, [](const PlayState& s) -> int64_t { return s.BoardChanged; },
     [](PlayState& s, int64_t v) { s.BoardChanged = v != 0; }},
    {"EvalSuspended", 0, 1, [](const PlayState& s) -> int64_t { return s.EvalSuspended; },
     [](PlayState& s, int64_t v) { s.EvalSuspended = v != 0; }},
    {"EverPlayed", 0, 1, [](const PlayState& s) -> int64_t { return s.everPlayed; },
     [](PlayState& s, int64_t v) { s.everPlayed = v != 0; }},
    {"Gravity", 0, 1, [](const PlayState& s) -> int64_t { return s.toggles.GravityTag; },
     [](PlayState& s, int64_t v) { s.toggles.GravityTag = static_cast<int>(v); }},
    {"Magnetic", 0, 1, [](const PlayState& s) -> int64_t { return s.toggles.MagneticTag; },
     [](PlayState& s, int64_t v) { s.toggles.MagneticTag = static_cast<int>(v); }},
    {"Deflections", 0, 1, [](const PlayState& s) -> int64_t { return s.toggles.DeflectionsTag; },
     [](PlayState& s, int64_t v) { s.toggles.DeflectionsTag = static_cast<int>(v); }},
    // The music choice: -1 for none, else the track playing.
    {"Music", -1, INT32_MAX, [](const PlayState& s) -> int64_t { return s.toggles.MusikTag; },
     [](PlayState& s, int64_t v) { s.toggles.MusikTag = static_cast<int>(v); }},
    {"Helped", 0, 1, [](const PlayState& s) -> int64_t { return s.Helped; },
     [](PlayState& s, int64_t v) { s.Helped = v != 0; }},
};

struct TextValue {
    const char* name;
    // A pointer to one std::string member of PlayState, so a single loop prints and reads all
    // three texts through s.*field.
    std::string PlayState::*field;
};

// Printed in this order after the numbers; each must be a quoted text when read.
const TextValue kTexts[] = {
    {"BonusWord", &PlayState::BonusWord},
    {"ResultText", &PlayState::ResultText},
    {"Layout", &PlayState::LayoutName},
};

// Records where and what went wrong and always returns false, so callers can simply write return
// Fail(...).
bool Fail(TextError& err, int line, int column, const std::string& message) {
    err.line = line;
    err.column = column;
    err.message = message;
    return false;
}

// Reads one Key=value of the Game line into s. Keys are tried in a fixed order: Mode and Phase,
// then GravityDir and WildLetter, then kTexts, then kNumbers. A key found in none is reported at
// the key's column, a bad value at its valueColumn.
bool ReadGameField(const Field& f, int lineNo, PlayState& s, TextError& err) {
    // A bare key with no value is refused first, whatever the key is, so even an unknown bare key
    // gets this message.
    if (!f.hasValue) return Fail(err, lineNo, f.column, f.key + " needs a value");
    if (f.key == "Mode" || f.key == "Phase") {
        bool ok = false;
        if (f.key == "Mode") {
            ok = ModeFromName(f.value, s.mode);
        } else {
            // Names are compared exactly, so "playing" does not match Playing and leaves ok false.
            for (int p = 0; p < 4; p++)
                if (f.value == kPhaseNames[p]) {
                    s.phase = static_cast<Phase>(p);
                    ok = true;
                }
        }
        // Mode and Phase must be bare words: Mode="Word" is refused even though the name inside
        // the quotes matches.
        if (!ok || f.quoted)
            return Fail(err, lineNo, f.valueColumn,
                        f.key == "Mode" ? "Mode is Word, Math, Card, Block or BlockRelease"
                                        : "Phase is Idle, Busy, Playing or Closing");
        return true;
    }
    if (f.key == "GravityDir" || f.key == "WildLetter") {
        if (!f.quoted) return Fail(err, lineNo, f.valueColumn, f.key + " needs a quoted text");
        if (f.key == "GravityDir") {
            // The direction text is stored as given; nothing here checks it against a list.
            s.toggles.GravityDir = f.value;
        } else {
            // Example: WildLetter="Q" stores 'Q', WildLetter="" stores 0, and WildLetter="QU" is
            // refused.
            if (f.value.size() > 1)
                return Fail(err, lineNo, f.valueColumn, "WildLetter is one character or none");
            s.WildLetter = f.value.empty() ? 0 : f.value[0];
        }
        return true;
    }
    for (const TextValue& t : kTexts)
        if (f.key == t.name) {
            if (!f.quoted) return Fail(err, lineNo, f.valueColumn, f.key + " needs a quoted text");
            // Writes the text into the member this entry points at.
            s.*t.field = f.value;
            return true;
        }
    for (const NumberValue& n : kNumbers)
        if (f.key == n.name) {
            int64_t v = 0;
            // A quoted number is refused. For example, Level=1001 fails with "Level needs a number
            // in 0..1000", and so does Level="5".
            if (f.quoted || !ParseBoundedInt(f.value, n.min, n.max, v))
                return Fail(err, lineNo, f.valueColumn,
                            f.key + " needs a number in " + std::to_string(n.min) + ".." +
                                std::to_string(n.max));
            // The value is already within the entry's bounds here, so the cast in set cannot wrap.
            n.set(s, v);
            return true;
        }
    // Reached only when the key matched no table, so the error points at the key rather than the
    // value.
    return Fail(err, lineNo, f.column, "unknown game value \"" + f.key + "\"");
}

}  // namespace

// There is no bounds check here: mode must be one of the five values kModeNames covers.
const char* ModeName(Mode mode) {
    return kModeNames[static_cast<int>(mode)];
}

bool ModeFromName(const std::string& name, Mode& mode) {
    // Tries the five names in order. An unmatched name returns false and leaves mode untouched.
    for (int m = 0; m < 5; m++)
        if (name == kModeNames[m]) {
            mode = static_cast<Mode>(m);
            return true;
        }
    return false;
}

// The Game line holds Mode, Phase, every kNumbers entry, every kTexts entry, WildLetter and then
// GravityDir. They are separated by spaces on one line that ends in a newline.
std::string PrintPosition(const Board& board, const PlayState& s) {
    std::ostringstream game;
    game << "Game Mode=" << ModeName(s.mode) << " Phase=" << kPhaseNames[static_cast<int>(s.phase)];
    for (const NumberValue& n : kNumbers)
        game << ' ' << n.name << '=' << n.get(s);
    for (const TextValue& t : kTexts)
        game << ' ' << t.name << '=' << QuoteLatin1(s.*t.field);
    // A WildLetter of 0 prints as an empty quoted text, which ReadGameField reads back as 0, so
    // the round trip holds.
    game << " WildLetter=" << QuoteLatin1(s.WildLetter ? std::string(1, s.WildLetter) : "")
         << " GravityDir=" << QuoteLatin1(s.toggles.GravityDir) << '\n';
    // The Game line goes after the picture, before the cells.
    std::string text = PrintBoardText(board);
    size_t at = 0;
    // Skips whole lines whose first character is 'B' or '|'. The Game line therefore lands just
    // before the first line that starts with anything else. For example, in "B..\n|ab|\nC..\n" it
    // goes in front of "C..".
    while (at < text.size() && (text[at] == 'B' || text[at] == '|'))
        at = text.find('\n', at) + 1;
    text.insert(at, game.str());
    return text;
}

bool ParsePosition(const std::string& text, Board& board, PlayState& values, TextError& err,
                   int lineOffset) {
    // Captured by reference in readGame, so a second Game line in the same text is refused.
    bool gameLine = false;
    auto readGame = [&](int lineNo, const std::vector<Field>& fields, TextError& e) {
        // Only a bare Game head is accepted here. Any other line handed to this callback, or a
        // head written as Game=..., is reported as an unknown line.
        if (fields[0].key != "Game" || fields[0].hasValue)
            return Fail(e, lineNo, fields[0].column, "unknown line \"" + fields[0].key + "\"");
        if (gameLine) return Fail(e, lineNo, fields[0].column, "a second Game line");
        gameLine = true;
        // Fields are applied one at a time, straight into values. A bad field therefore leaves the
        // earlier fields of the line already set.
        for (size_t i = 1; i < fields.size(); i++)
            if (!ReadGameField(fields[i], lineNo, values, e)) return false;
        return true;
    };
    // readGame is handed to ParseBoardText, together with the error record and the line offset.
    return ParseBoardText(text, board, err, lineOffset, readGame);
}

}  // namespace quellion
