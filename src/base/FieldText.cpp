// Reading and writing the shared field grammar.
#include "base/FieldText.h"

namespace quellion {

std::string TextError::describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::string QuoteLatin1(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b >= 0x20 && b <= 0x7E) {
            out += ch;
        } else {
            out += "\\x";
            // The high nibble comes first: byte 0xE9 is written as "\xE9", and ReadQuoted turns it
            // back into 14*16+9.
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    out += '"';
    return out;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns the 0-based index into the 1-based column and always returns false, so callers can return
// its result directly.
bool Fail(TextError& err, int line, size_t index, const std::string& message) {
    err.line = line;
    err.column = static_cast<int>(index) + 1;
    err.message = message;
    return false;
}

// Reads the quoted string that starts at line[i] (a quote); i ends past the
// closing quote.
bool ReadQuoted(const std::string& line, int lineNo, size_t& i, std::string& out, TextError& err) {
    // The opening quote's index is kept so that an unterminated text is reported where it began,
    // not at the line's end.
    const size_t start = i;
    i++;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            i++;
            return true;
        }
        // Raw bytes outside printable ASCII are refused, so such bytes only arrive through \xHH,
        // as QuoteLatin1 writes them.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return Fail(err, lineNo, i, "only printable ASCII may stand in a quoted text");
        if (c != '\\') {
            out += c;
            i++;
            continue;
        }
        // A backslash as the last character leaves the loop and is reported as a missing closing
        // quote.
        if (i + 1 >= line.size()) break;
        const char e = line[i + 1];
        if (e == '"' || e == '\\') {
            out += e;
            i += 2;
        } else if (e == 'x') {
            // The bounds checks make a truncated "\x4" fail as missing digits instead of reading
            // past the line; i += 4 then skips the backslash, the x and both digits.
            const int hi = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
            const int lo = i + 3 < line.size() ? HexDigit(line[i + 3]) : -1;
            if (hi < 0 || lo < 0) return Fail(err, lineNo, i, "\\x needs two hexadecimal digits");
            out += static_cast<char>(hi * 16 + lo);
            i += 4;
        } else {
            return Fail(err, lineNo, i, "unknown escape (use \\\", \\\\ or \\xHH)");
        }
    }
    return Fail(err, lineNo, start, "quoted text has no closing quote");
}

}  // namespace

// For Face="a b" Value=3 the result is two fields: Face with the quoted value "a b" at column 1
// (value at 6), and Value with "3" at column 12 (value at 18). A word without '=' keeps hasValue
// false, and "Key=" gives an empty value with hasValue true.
bool SplitFields(const std::string& line, int lineNo, std::vector<Field>& out, TextError& err) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            i++;
            continue;
        }
        Field f;
        f.column = static_cast<int>(i) + 1;
        if (line[i] == '"') {
            // A quoted word without a key (a script's text argument).
            f.quoted = true;
            f.hasValue = true;
            f.valueColumn = f.column;
            if (!ReadQuoted(line, lineNo, i, f.value, err)) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '=') {
                if (line[i] == '"') return Fail(err, lineNo, i, "a quote inside a word");
                f.key += line[i++];
            }
            if (i < line.size() && line[i] == '=') {
                i++;
                f.hasValue = true;
                f.valueColumn = static_cast<int>(i) + 1;
                if (i < line.size() && line[i] == '"') {
                    f.quoted = true;
                    if (!ReadQuoted(line, lineNo, i, f.value, err)) return false;
                } else {
                    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                        if (line[i] == '"') return Fail(err, lineNo, i, "a quote inside a value");
                        f.value += line[i++];
                    }
                }
            }
        }
        // Unquoted keys and values already stop only at a separator or the end, so in practice
        // this catches text glued to a closing quote, as in "a"b.
        if (i < line.size() && line[i] != ' ' && line[i] != '\t')
            return Fail(err, lineNo, i, "a space must follow a quoted text");
        out.push_back(std::move(f));
    }
    return true;
}

// The sign comes before any 0x prefix, so "-0x10" gives -16. A lone "-" or "0x" has no digits and
// fails, as do more than 16 digits.
bool ParseBoundedInt(const std::string& text, int64_t min, int64_t max, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        i++;
    }
    int base = 10;
    if (text.size() >= i + 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size() || text.size() - i > 16) return false;
    int64_t v = 0;
    for (; i < text.size(); i++) {
        const int d = base == 16                           ? HexDigit(text[i])
                      : (text[i] >= '0' && text[i] <= '9') ? text[i] - '0'
                                                           : -1;
        if (d < 0) return false;
        v = v * base + d;
        // The magnitude is capped at 2^40 after each digit, so v * base never overflows int64_t. A
        // number past that cap is refused even when min..max would allow it.
        if (v > (int64_t{1} << 40)) return false;
    }
    if (negative) v = -v;
    if (v < min || v > max) return false;
    out = v;
    return true;
}

// A final "\n" adds no empty line: "a\nb\n" gives {"a", "b"}, while "a\n\nb" keeps the empty
// middle line. An empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Carriage returns at a line's end are line ends too (a file
        // passed between systems may carry several).
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace quellion
