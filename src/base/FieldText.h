// The small text grammar shared by the board text and the play scripts:
// words and Key=Value fields on a line, Latin-1 strings quoted as plain
// ASCII, integers in decimal or 0x hexadecimal, errors with line and column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quellion {

// Where a text failed to read: 1-based line and column, and why.
struct TextError {
    int line = 0;
    int column = 0;
    std::string message;

    // "line L, column C: message"
    std::string describe() const;
};

// One item of a line: a bare word ("Perimeter"), or a key with a value
// ("Value=3", "Face=\"a\"").
struct Field {
    std::string key;
    std::string value;
    bool hasValue = false;
    bool quoted = false;
    int column = 0;       // of the key, 1-based
    int valueColumn = 0;  // of the value
};

// A Latin-1 string as a quoted ASCII text: printable characters stand for
// themselves, the quote and the backslash are escaped, every other byte is
// written \xHH.
std::string QuoteLatin1(const std::string& bytes);

// Splits a line into fields, separated by spaces or tabs. A quoted value
// may hold spaces. False (with err) on an unterminated quote or a bad escape.
bool SplitFields(const std::string& line, int lineNo, std::vector<Field>& out, TextError& err);

// An integer in min..max written in decimal (with an optional minus sign) or
// as 0x hexadecimal; false when the text is no such number.
bool ParseBoundedInt(const std::string& text, int64_t min, int64_t max, int64_t& out);

// Splits a text into lines at "\n", dropping the "\r"s before it.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace quellion
