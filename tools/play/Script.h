// The play script: one command a line, read whole before anything runs so a
// malformed line stops the script with its line and column and nothing done.
#pragma once

#include <string>
#include <vector>

#include "base/FieldText.h"

namespace quellion::play {

struct Command {
    int line = 0;
    std::string name;
    std::vector<Field> args;  // the fields after the command word
    std::string text;         // the line as written (a position: its whole block)
    // The board text of a "position" block and the line it starts on.
    std::string position;
    int positionLine = 0;
};

// Reads a script. False with err on the first malformed line.
bool ParseScript(const std::string& text, std::vector<Command>& out, TextError& err);

// The --help text: every command with its arguments.
const char* ScriptHelp();

}  // namespace quellion::play
