// Reading a play script: each command's name and the shape of its arguments
// are checked here, so the player only meets commands it can run.
#include "Script.h"

#include <cstring>

#include "board/Board.h"
#include "shell/Game.h"
#include "shell/PositionText.h"

namespace quellion::play {

namespace {

// What an argument must look like.
enum class Arg {
    // CheckShape takes an Int only as a bare field that ParseBoundedInt reads within
    // -1000000000..1000000000; the value is read only to check it and then dropped.
    Int,      // a number (decimal or 0x)
    Word,     // a bare word
    Text,     // a bare word or a quoted text
    // Only the last kind of a shape should be Fields or Numbers: CheckShape then repeats that kind
    // for every extra field and accepts zero or more of them.
    Fields,   // any fields to the end of the line (cell fields, draws)
    // Each field is checked in the same way as Int.
    Numbers,  // numbers to the end of the line
};

// Args are matched by position. A line may leave out up to `optional` of the last args.
struct CommandShape {
    const char* name;
    std::vector<Arg> args;
    // Example: "target" has 4 args and optional 1, so 3 are needed; "autoplay" has 2 and optional
    // 1, so "autoplay 50" is accepted.
    int optional = 0;  // how many of the last args may be left out
};

// ParseScript scans this table for an exact, case-sensitive name match and keeps the last match,
// so a name listed twice would take its later entry.
const CommandShape kShapes[] = {
    {"folder", {Arg::Text}},
    {"words", {Arg::Text}},
    {"seed", {Arg::Int}},
    {"draws", {Arg::Numbers}},
    {"set", {Arg::Word, Arg::Word, Arg::Text}},
    {"mode", {Arg::Word}},
    {"new", {}},
    {"next", {}},
    {"quit", {}},
    {"position", {}},
    {"rings", {}},
    {"pattern", {Arg::Text}},
    {"cell", {Arg::Int, Arg::Int, Arg::Fields}},
    {"target", {Arg::Int, Arg::Int, Arg::Text, Arg::Fields}, 1},
    {"word", {Arg::Int, Arg::Int, Arg::Word, Arg::Text}},
    {"shooter", {Arg::Int, Arg::Int, Arg::Text}},
    {"shoot", {Arg::Int, Arg::Int, Arg::Text}},
    {"aim", {Arg::Int, Arg::Int}},
    {"fire", {Arg::Int, Arg::Int}},
    {"click", {}},
    {"bonus", {}},
    {"preview", {Arg::Int, Arg::Int}},
    {"hint", {}},
    {"evaluate", {}},
    {"toggle", {Arg::Word}},
    {"wait", {Arg::Int}},
    {"run", {Arg::Word}},
    {"autoplay", {Arg::Int, Arg::Int}, 1},
    {"show", {Arg::Fields}},
    {"inspect", {Arg::Int, Arg::Int}},
    {"echo", {Arg::Fields}},
    {"pause", {}},
    {"resume", {}},
    {"save", {Arg::Text}},
    {"load", {Arg::Text}},
    {"undo", {}},
};

// Fills err and returns false so that each check can end with `return Fail(...)`.
bool Fail(TextError& err, int line, int column, const std::string& message) {
    err.line = line;
    err.column = column;
    err.message = message;
    return false;
}

// The arguments that only some words may take.
bool CheckChoices(const Command& c, TextError& err) {
    // Compares the field's key exactly with each name. On a miss it records an error at the
    // field's column whose message lists the names joined by ", ", and returns false.
    auto oneOf = [&](const Field& f, std::initializer_list<const char*> names, const char* what) {
        for (const char* n : names)
            if (f.key == n) return true;
        std::string list;
        for (const char* n : names)
            list += std::string(list.empty() ? "" : ", ") + n;
        return Fail(err, c.line, f.column, std::string(what) + " is one of " + list);
    };
    // CheckShape has already made sure each command checked here has the arguments indexed below,
    // so args[0] and args[2] exist.
    if (c.name == "mode")
        return oneOf(c.args[0], {"Word", "Math", "Card", "Block", "BlockRelease"}, "the mode");
    if (c.name == "run")
        return oneOf(c.args[0], {"clock", "periodic", "tick", "banner"}, "the handler");
    if (c.name == "toggle")
        return oneOf(c.args[0], {"Gravity", "Magnetic", "Deflections", "Banner", "Auto", "Shot"},
                     "the switch");
    // args[2] is the Word in "word X Y DIR LETTERS".
    if (c.name == "word")
        return oneOf(c.args[2], {"East", "West", "South", "North", "SouthEast", "NorthEast"},
                     "the direction");
    // Every field must be bare and listed, and "show" with no field passes. A field with a value
    // skips oneOf, so when err has no message yet the "bare word" text is used; otherwise oneOf's
    // list message is kept.
    if (c.name == "show")
        for (const Field& f : c.args)
            if (f.hasValue || !oneOf(f,
                                     {"board", "position", "score", "result", "bonus", "banner",
                                      "caption", "records", "flashes", "clock", "time", "level",
                                      "phase", "mode", "aim", "paused"},
                                     "what to show"))
                return Fail(err, c.line, f.column,
                            err.message.empty() ? "what to show is a bare word" : err.message);
    return true;
}

bool CheckShape(Command& c, const CommandShape& shape, TextError& err) {
    // need is how many args a line may not leave out.
    const size_t need = shape.args.size() - static_cast<size_t>(shape.optional);
    // An open-ended shape ends in a kind that takes the rest of the line.
    const bool openEnded = !shape.args.empty() &&
                           (shape.args.back() == Arg::Fields || shape.args.back() == Arg::Numbers);
    // fixed counts the single-field args, leaving out an open-ended tail.
    const size_t fixed = openEnded ? shape.args.size() - 1 : shape.args.size();
    // The least count is min(need, fixed). "cell" needs 3 and fixes 2, so "cell 1 2" passes with
    // no fields, and "draws" alone passes with 0. The message names fixed, so "autoplay" with
    // nothing says it needs 2 arguments.
    if (c.args.size() < std::min(need, fixed)) {
        // With no argument the column points one past the command text; otherwise it points at the
        // last argument given.
        const int column =
            c.args.empty() ? static_cast<int>(c.text.size()) + 1 : c.args.back().column;
        return Fail(
            err, c.line, column,
            c.name + " needs " + std::to_string(fixed) + " argument" + (fixed == 1 ? "" : "s"));
    }
    // Only closed shapes limit the count. The error points at the first surplus field.
    if (!openEnded && c.args.size() > shape.args.size())
        return Fail(err, c.line, c.args[shape.args.size()].column,
                    "too many arguments for " + c.name);
    // Past the shape's end the last kind repeats, which is reached only for open-ended shapes.
    for (size_t i = 0; i < c.args.size(); i++) {
        const Arg kind = i < shape.args.size() ? shape.args[i] : shape.args.back();
        const Field& f = c.args[i];
        int64_t v = 0;
        switch (kind) {
            case Arg::Int:
            case Arg::Numbers:
                if (f.hasValue || !ParseBoundedInt(f.key, -1000000000, 1000000000, v))
                    return Fail(err, c.line, f.column, "a number is needed here");
                break;
            case Arg::Word:
                if (f.hasValue) return Fail(err, c.line, f.column, "a bare word is needed here");
                break;
            // A bare word passes; a field carrying a value passes only when it was quoted.
            case Arg::Text:
                if (f.hasValue && !f.quoted)
                    return Fail(err, c.line, f.column, "a word or a quoted text is needed here");
                break;
            case Arg::Fields:
                break;
        }
    }
    // Choices are checked only once the shape holds, so the argument indexes used there are in
    // range.
    return CheckChoices(c, err);
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<Command>& out, TextError& err) {
    // On failure, out keeps the commands parsed before the bad line.
    out.clear();
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        // Line numbers count from 1, and every line counts, including blank and comment lines.
        const int lineNo = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        const size_t first = line.find_first_not_of(" \t");
        // Blank lines and lines whose first non-blank character is "#" are skipped; a "#" later in
        // a line is not treated as a comment here.
        if (first == std::string::npos || line[first] == '#') continue;
        Command c;
        c.line = lineNo;
        // text drops the leading blanks. Columns still count from the start of the raw line,
        // because the whole line is split.
        c.text = line.substr(first);
        std::vector<Field> fields;
        if (!SplitFields(line, lineNo, fields, err)) return false;
        // The command word must be bare, so a first field such as "x=1" stops the script.
        if (fields[0].hasValue)
            return Fail(err, lineNo, fields[0].column, "a command word is needed");
        c.name = fields[0].key;
        c.args.assign(fields.begin() + 1, fields.end());
        const CommandShape* shape = nullptr;
        for (const CommandShape& s : kShapes)
            if (c.name == s.name) shape = &s;
        if (!shape)
            return Fail(err, lineNo, fields[0].column,
                        "unknown command \"" + c.name + "\" (see quellion-play --help)");
        if (!CheckShape(c, *shape, err)) return false;
        if (c.name == "position") {
            // The board text runs up to a line "end".
            c.positionLine = lineNo;
            // Lines after "position" are collected verbatim, each with "\n", up to the first line
            // that equals "end" once outer blanks and tabs are trimmed.
            size_t j = i + 1;
            for (; j < lines.size(); j++) {
                const size_t f = lines[j].find_first_not_of(" \t");
                const size_t l = lines[j].find_last_not_of(" \t");
                // A blank line has f at npos and is kept as board text.
                if (f != std::string::npos && lines[j].substr(f, l - f + 1) == "end") break;
                c.position += lines[j] + "\n";
            }
            // An unended block is reported at column 1 of the "position" line.
            if (j == lines.size()) return Fail(err, lineNo, 1, "the position has no line \"end\"");
            // Read it now, so a bad board stops the script before it runs.
            TileStyle style;
            // The board is parsed into a scratch Board built from a default TileStyle, and the
            // parsed values are thrown away; only the check matters here. lineNo lets the parser
            // place errors in the script.
            Board scratch(style);
            PlayState values;
            if (!ParsePosition(c.position, scratch, values, err, lineNo)) return false;
            // text becomes the whole block ending in "end", so recording the command writes a
            // block that parses again.
            c.text += "\n" + c.position + "end";
            // Moving i to the "end" line makes the loop's increment resume after the block.
            i = j;
        }
        out.push_back(std::move(c));
    }
    return true;
}

// The raw string literal has static storage, so the returned pointer stays valid for the program's
// life.
const char* ScriptHelp() {
    return R"(Usage: quellion-play [options] [SCRIPT]
Plays a Quellion game without a window, driven by a script read from SCRIPT
or, without one, from standard input. What the script shows goes to standard
output. The board text is described in docs/board-text.md.

Options:
  --record FILE   write a script that replays this game exactly
  --expect FILE   compare the output with FILE; on a difference print both
                  side by side and exit with status 1
  --root DIR      the folder under which "folder" may name the game's folder
                  (default: the current folder)
  --help          this text

Exit status: 0 done, 1 output differs from --expect, 2 bad script or input.

Script: one command a line; "#" starts a comment line. Texts are a bare word
or "quoted", with \" \\ and \xHH for any byte (cards are bytes 1..52).

Set-up (before or between games):
  folder PATH        the game's folder (settings file QTX_QN.INI, qn/), a
                     relative path under --root with no ".." and no symbolic
                     links; default a fresh temporary folder
  words PATH         the word-list folder (default: the shipped DICT lists)
  seed N             seeds the random generator
  draws N N ...      the next random draws, in order, before the seed's
  set SECTION KEY VALUE
                     a settings key as the settings file spells it, e.g.
                     set Options nRings 3, set State Magnetic 1,
                     set Style-Classic tTileColor 0x008000; read (with the
                     game's own clamping) at the next new game
  mode NAME          Word, Math, Card, Block or BlockRelease (the settings'
                     mode keys), for the next new game
  new | next | quit  a new game, the next level, quit the game

Positions:
  position ... end   replaces the board and the game values with a board text
  rings              empties the board and deals fresh rings (after starting
                     a new game when none runs)
  pattern NAME       lays a layout pattern's targets (a Format name)
  target X Y FACE [FIELD=VALUE ...]
                     a target tile as the mode deals it (Card faces: "AC",
                     "10H", "KD" ...), then any cell fields
  word X Y DIR LETTERS
                     targets along East, West, South, North, SouthEast or
                     NorthEast
  cell X Y FIELD=VALUE ...
                     sets cell fields as the board text names them
  shooter X Y FACE   puts a face on a ring tile

Play:
  aim X Y            moves the pointer to the middle of cell X,Y
  fire X Y           aims at X,Y and clicks
  shoot X Y FACE     puts FACE on shooter X,Y and fires it
  click              clicks where the pointer is
  bonus              clicks the Bonus label
  hint               Game > Hint (costs 5 points): prints the three shots that
                     score most now, best first, as "hint X,Y +P ..." or
                     "hint none"
  evaluate           reads every line of the board at once
  toggle NAME        Gravity, Magnetic, Deflections, Banner, Auto or Shot
  wait N             advances the clock N ms (at most 3600000), running each
                     timer as it falls due: clock, periodic, game tick, banner
  run HANDLER        runs clock, periodic, tick or banner once
  autoplay N [SEED]  N random shots (at most 100000), each followed by a
                     wait of 1..400 ms, a new game whenever none runs;
                     recorded one command at a time

Pause, saved games, undo:
  pause | resume     pauses the game (no clock, no periodic event, no tick)
                     and goes on
  save NAME          writes the running game as a saved game to NAME in the
                     game's folder (a plain file name)
  load NAME          reads it back in place of the running game, paused; a
                     refused file prints "load refused: ..." and the game
                     stays
  undo               takes back the last shot or removal by click (5 points)

Show (each on its own line):
  inspect X Y        the board-text line of one cell, every field
  preview X Y        the shot of shooter X,Y played on a copy of the game:
                     where it lands and comes to rest, the points, and each
                     line it matches with its cells and points; the game is
                     left as it was
  show board | position | score | result | bonus | banner | caption |
       records | flashes | clock | time | level | phase | mode | aim |
       paused
                     (aim: the highlighted shooter and the landing mark,
                     "aim none" when no shooter is highlighted)

Example: a Word position, one shot, the match scored (see docs/board-text.md)
  rings
  word 5 8 East ATS
  shoot 2 8 C
  show board score banner
)";
}

}  // namespace quellion::play
