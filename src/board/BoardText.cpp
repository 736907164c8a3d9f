// Writing and reading the board text. Each cell field has one entry in a
// table that names it, prints it and reads it, so the two directions cannot
// drift apart.
#include "board/BoardText.h"

#include <cstdio>
#include <sstream>

namespace quellion {

namespace {

// Selects which member pointer of a CellField entry is used and how its value is printed and read.
// Colour shares the int32 member with Int but prints in hex.
enum class FieldKind { Text, Int, Unsigned, Flag, Colour, Heading };

// Each entry sets at most the one member pointer its kind uses; the Heading entry sets none,
// because both directions reach c.Heading directly.
struct CellField {
    const char* name;
    FieldKind kind;
    std::string Cell::*text = nullptr;
    int32_t Cell::*integer = nullptr;
    uint32_t Cell::*unsignedInt = nullptr;
    bool Cell::*flag = nullptr;
};

// In the declaration order of the cell record.
const CellField kFields[] = {
    {.name = "MatchText", .kind = FieldKind::Text, .text = &Cell::MatchText},
    {.name = "Face", .kind = FieldKind::Text, .text = &Cell::Face},
    {.name = "Value", .kind = FieldKind::Int, .integer = &Cell::Value},
    {.name = "Selected", .kind = FieldKind::Flag, .flag = &Cell::Selected},
    {.name = "Matched", .kind = FieldKind::Flag, .flag = &Cell::Matched},
    {.name = "Textured", .kind = FieldKind::Flag, .flag = &Cell::Textured},
    {.name = "Expiry", .kind = FieldKind::Unsigned, .unsignedInt = &Cell::Expiry},
    {.name = "Perimeter", .kind = FieldKind::Flag, .flag = &Cell::Perimeter},
    {.name = "Occupied", .kind = FieldKind::Flag, .flag = &Cell::Occupied},
    {.name = "Shootable", .kind = FieldKind::Flag, .flag = &Cell::Shootable},
    {.name = "Heading", .kind = FieldKind::Heading},
    {.name = "LockDX", .kind = FieldKind::Int, .integer = &Cell::LockDX},
    {.name = "LockDY", .kind = FieldKind::Int, .integer = &Cell::LockDY},
    {.name = "TileColor", .kind = FieldKind::Colour, .integer = &Cell::TileColor},
    {.name = "BaseColor", .kind = FieldKind::Colour, .integer = &Cell::BaseColor},
    {.name = "FontColor", .kind = FieldKind::Colour, .integer = &Cell::FontColor},
    {.name = "GroupId", .kind = FieldKind::Int, .integer = &Cell::GroupId},
    {.name = "BlockColor", .kind = FieldKind::Int, .integer = &Cell::BlockColor},
    {.name = "Blocked", .kind = FieldKind::Flag, .flag = &Cell::Blocked},
};

// Indexed by the heading value. HeadingName and HeadingFromName both walk 0..NoHeading, so the
// entries must follow the order of the heading values and cover that whole range.
const char* const kHeadingNames[] = {"North", "South", "East", "West", "None"};

// Colours read best as 0xBBGGRR; -1 and anything outside 24 bits in decimal.
std::string ColourText(int32_t c) {
    // For example, -1 prints as "-1", 0x008000 as "0x008000", and 0x1000000 as "16777216".
    if (c < 0 || c > 0xFFFFFF) return std::to_string(c);
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(c));
    return buf;
}

// The fields of a cell that differ from an empty cell, as "Key=Value" items.
std::string CellFieldsText(const Cell& c) {
    // A field equal to its default in Cell{} is left out. ParseBoardText resets every cell to
    // Cell{} before reading, so a cell printed here reads back with the same values.
    static const Cell kEmpty{};
    std::string out;
    auto add = [&out](const std::string& item) {
        out += ' ';
        out += item;
    };
    for (const CellField& f : kFields) {
        switch (f.kind) {
            case FieldKind::Text:
                if (c.*f.text != kEmpty.*f.text)
                    add(std::string(f.name) + "=" + QuoteLatin1(c.*f.text));
                break;
            case FieldKind::Int:
                if (c.*f.integer != kEmpty.*f.integer)
                    add(std::string(f.name) + "=" + std::to_string(c.*f.integer));
                break;
            case FieldKind::Colour:
                if (c.*f.integer != kEmpty.*f.integer)
                    add(std::string(f.name) + "=" + ColourText(c.*f.integer));
                break;
            case FieldKind::Unsigned:
                if (c.*f.unsignedInt != kEmpty.*f.unsignedInt)
                    add(std::string(f.name) + "=" + std::to_string(c.*f.unsignedInt));
                break;
            case FieldKind::Flag:
                // A flag is written as its bare name only when true; ReadCellField turns a bare
                // name back into true, and an absent flag keeps Cell{}'s value.
                if (c.*f.flag) add(f.name);
                break;
            case FieldKind::Heading:
                if (c.Heading != kEmpty.Heading) {
                    const char* name = HeadingName(c.Heading);
                    // A heading outside the name table falls back to its number, which the reader
                    // accepts through the 0..255 path below.
                    add(std::string("Heading=") +
                        (name ? name : std::to_string(c.Heading).c_str()));
                }
                break;
        }
    }
    return out;
}

// Fills err and returns false, so every check can end with a single return Fail(...).
bool Fail(TextError& err, int line, int column, const std::string& message) {
    err.line = line;
    err.column = column;
    err.message = message;
    return false;
}

// The entry whose name equals the key decides the rules. A flag takes no value, a text needs a
// quoted value, and every other kind needs an unquoted number. A key matching no entry fails at
// the key's column; a bad value fails at the value's column.
bool ReadCellField(const Field& item, Cell& c, int lineNo, TextError& err) {
    for (const CellField& f : kFields) {
        if (item.key != f.name) continue;
        if (f.kind == FieldKind::Flag) {
            if (item.hasValue)
                return Fail(err, lineNo, item.column, item.key + " is a flag and takes no value");
            c.*f.flag = true;
            return true;
        }
        if (!item.hasValue) return Fail(err, lineNo, item.column, item.key + " needs a value");
        if (f.kind == FieldKind::Text) {
            if (!item.quoted)
                return Fail(err, lineNo, item.valueColumn, item.key + " needs a quoted text");
            c.*f.text = item.value;
            return true;
        }
        if (item.quoted)
            return Fail(err, lineNo, item.valueColumn, item.key + " takes a number, not a text");
        int64_t v = 0;
        bool ok = false;
        switch (f.kind) {
            case FieldKind::Int:
            case FieldKind::Colour:
                // Int and Colour both accept the full int32 range, so a colour that ColourText
                // wrote in decimal, such as -1, reads back unchanged.
                ok = ParseBoundedInt(item.value, INT32_MIN, INT32_MAX, v);
                if (ok) c.*f.integer = static_cast<int32_t>(v);
                break;
            case FieldKind::Unsigned:
                ok = ParseBoundedInt(item.value, 0, UINT32_MAX, v);
                if (ok) c.*f.unsignedInt = static_cast<uint32_t>(v);
                break;
            case FieldKind::Heading: {
                int h = 0;
                // A name is tried first, then a plain number 0..255, so "West" and a numerically
                // printed heading both read. The heading is stored as uint8_t.
                ok = HeadingFromName(item.value, h);
                if (!ok && ParseBoundedInt(item.value, 0, 255, v)) {
                    ok = true;
                    h = static_cast<int>(v);
                }
                if (ok) c.Heading = static_cast<uint8_t>(h);
                if (!ok)
                    return Fail(err, lineNo, item.valueColumn,
                                "Heading is North, South, East, West or None");
                break;
            }
            default:
                break;
        }
        // The Heading case has already returned its own message, and Text and Flag returned
        // earlier, so this message covers only Int, Colour and Unsigned values.
        if (!ok)
            return Fail(err, lineNo, item.valueColumn,
                        "bad number \"" + item.value + "\" for " + item.key);
        return true;
    }
    return Fail(err, lineNo, item.column, "unknown cell field \"" + item.key + "\"");
}

// "X,Y" with both in the array.
bool ReadCoordinates(const Field& item, int lineNo, int& x, int& y, TextError& err) {
    // The coordinate item arrives as a key without a value. "4,8" gives x = 4, y = 8, while "4" or
    // "4,27" fails. The bound is the array (0..26), not MaxX/MaxY, so cells outside the grid can
    // be written too.
    const size_t comma = item.key.find(',');
    int64_t vx = 0, vy = 0;
    if (item.hasValue || comma == std::string::npos ||
        !ParseBoundedInt(item.key.substr(0, comma), 0, kGridSize - 1, vx) ||
        !ParseBoundedInt(item.key.substr(comma + 1), 0, kGridSize - 1, vy))
        return Fail(err, lineNo, item.column,
                    "a cell is named X,Y with both in 0.." + std::to_string(kGridSize - 1));
    x = static_cast<int>(vx);
    y = static_cast<int>(vy);
    return true;
}

// fields[0] is the word "Board" itself, so reading starts at index 1. A key given twice keeps its
// last value. All six sizes are required, and the board is changed only after every one has been
// read. The MaxX and MaxY bounds equal ClampColumns and ClampRows.
bool ReadHeader(const std::vector<Field>& fields, int lineNo, Board& b, TextError& err) {
    struct Size {
        const char* name;
        int min, max;
        int value;
        bool seen;
    } sizes[] = {{"MaxX", 16, 26, 0, false},  {"MaxY", 10, 26, 0, false},
                 {"Rings", 1, 3, 0, false},   {"CellWH", 1, 255, 0, false},
                 {"TileW", 1, 255, 0, false}, {"TileH", 1, 255, 0, false}};
    for (size_t i = 1; i < fields.size(); i++) {
        const Field& f = fields[i];
        Size* s = nullptr;
        for (Size& candidate : sizes)
            if (f.key == candidate.name) s = &candidate;
        if (!s) return Fail(err, lineNo, f.column, "unknown board value \"" + f.key + "\"");
        int64_t v = 0;
        if (!f.hasValue || f.quoted || !ParseBoundedInt(f.value, s->min, s->max, v))
            return Fail(err, lineNo, f.hasValue ? f.valueColumn : f.column,
                        f.key + " needs a number in " + std::to_string(s->min) + ".." +
                            std::to_string(s->max));
        s->value = static_cast<int>(v);
        s->seen = true;
    }
    // A missing size is reported at column 1 of the Board line, since it has no field to point at.
    for (const Size& s : sizes)
        if (!s.seen)
            return Fail(err, lineNo, 1, std::string("the Board line needs ") + s.name + "=");
    b.MaxX = static_cast<uint16_t>(sizes[0].value);
    b.MaxY = static_cast<uint16_t>(sizes[1].value);
    b.Rings = sizes[2].value;
    b.CellWH = static_cast<uint16_t>(sizes[3].value);
    b.TileW = static_cast<uint16_t>(sizes[4].value);
    b.TileH = static_cast<uint16_t>(sizes[5].value);
    return true;
}

}  // namespace

// Stops at the first bad field; fields read before it on the same line stay set in cell.
bool ReadCellFields(const std::vector<Field>& fields, size_t from, Cell& cell, int lineNo,
                    TextError& err) {
    for (size_t k = from; k < fields.size(); k++)
        if (!ReadCellField(fields[k], cell, lineNo, err)) return false;
    return true;
}

// nullptr for a value with no name, so callers can fall back to printing the number.
const char* HeadingName(int heading) {
    if (heading < 0 || heading > NoHeading) return nullptr;
    return kHeadingNames[heading];
}

bool HeadingFromName(const std::string& name, int& heading) {
    for (int h = 0; h <= NoHeading; h++)
        if (name == kHeadingNames[h]) {
            heading = h;
            return true;
        }
    return false;
}

// b.at gives an empty cell beyond the array, so such a cell prints as "Cell x,y" with no fields.
std::string PrintCellLine(const Board& b, int x, int y) {
    const Cell& c = b.at(x, y);
    return "Cell " + std::to_string(x) + "," + std::to_string(y) + CellFieldsText(c);
}

// The picture rows are prefixed "| ", which ParseBoardText skips, so they never affect reading.
// Cell lines follow row by row across the whole 27 x 27 array, including row and column 0 and
// cells past MaxX/MaxY.
std::string PrintBoardText(const Board& b) {
    std::ostringstream out;
    out << "Board MaxX=" << b.MaxX << " MaxY=" << b.MaxY << " Rings=" << b.Rings
        << " CellWH=" << b.CellWH << " TileW=" << b.TileW << " TileH=" << b.TileH << '\n';
    const std::string picture = b.Print();
    for (const std::string& row : SplitLines(picture))
        out << "| " << row << '\n';
    for (int y = 0; y < kGridSize; y++)
        for (int x = 0; x < kGridSize; x++) {
            const std::string fields = CellFieldsText(b.Cells[x][y]);
            if (!fields.empty()) out << "Cell " << x << ',' << y << fields << '\n';
        }
    return out.str();
}

bool ParseBoardText(const std::string& text, Board& b, TextError& err, int lineOffset,
                    const ExtraLineReader& extra) {
    // Resets to Cell{} rather than ClearCell, so an omitted field takes the very default that
    // CellFieldsText compared against, not the style's colour.
    for (auto& column : b.Cells)
        for (Cell& c : column)
            c = Cell{};
    bool header = false;
    // Marks each cell already read, so a cell given twice is refused.
    bool seen[kGridSize][kGridSize] = {};
    const std::vector<std::string> lines = SplitLines(text);
    std::vector<Field> fields;
    for (size_t i = 0; i < lines.size(); i++) {
        // Line numbers are 1-based, shifted by lineOffset so errors point into the enclosing file.
        const int lineNo = static_cast<int>(i) + 1 + lineOffset;
        const std::string& line = lines[i];
        // The picture and comments are for the reader only.
        const size_t first = line.find_first_not_of(" \t");
        // Blank lines, picture rows and '#' comments are skipped even when indented.
        if (first == std::string::npos || line[first] == '|' || line[first] == '#') continue;
        if (!SplitFields(line, lineNo, fields, err)) return false;
        const Field& head = fields[0];
        // Board and Cell count only as bare keys; a "Board=..." line is passed to the extra reader
        // like any unknown line.
        if (head.key == "Board" && !head.hasValue) {
            if (header) return Fail(err, lineNo, head.column, "a second Board line");
            if (!ReadHeader(fields, lineNo, b, err)) return false;
            header = true;
        } else if (head.key == "Cell" && !head.hasValue) {
            // Cell lines need the header first, so MaxX and the other sizes are always known
            // before any cell is read.
            if (!header) return Fail(err, lineNo, head.column, "a Cell line before the Board line");
            if (fields.size() < 2) return Fail(err, lineNo, head.column, "Cell needs X,Y");
            int x = 0, y = 0;
            if (!ReadCoordinates(fields[1], lineNo, x, y, err)) return false;
            if (seen[x][y])
                return Fail(err, lineNo, fields[1].column,
                            "cell " + fields[1].key + " is given twice");
            seen[x][y] = true;
            if (!ReadCellFields(fields, 2, b.Cells[x][y], lineNo, err)) return false;
        } else if (extra) {
            if (!extra(lineNo, fields, err)) return false;
        } else {
            return Fail(err, lineNo, head.column, "unknown line \"" + head.key + "\"");
        }
    }
    // For an empty text the error points at the first line, lineOffset + 1.
    if (!header) return Fail(err, lineOffset + 1, 1, "the board text has no Board line");
    return true;
}

}  // namespace quellion
