// Fuzz target for the play script reader: any bytes either fail with a line
// and column, or read as commands whose own texts, written out again, read
// back to the same commands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Script.h"

using namespace quellion;
using namespace quellion::play;

namespace {

bool SameFields(const std::vector<Field>& a, const std::vector<Field>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].key != b[i].key || a[i].value != b[i].value || a[i].hasValue != b[i].hasValue ||
            a[i].quoted != b[i].quoted)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Command> commands;
    TextError err;
    if (!ParseScript(text, commands, err)) {
        if (err.line < 1 || err.column < 1 || err.message.empty()) std::abort();
        return 0;
    }
    std::string written;
    for (const Command& c : commands)
        written += c.text + "\n";
    std::vector<Command> again;
    if (!ParseScript(written, again, err)) std::abort();
    if (again.size() != commands.size()) std::abort();
    for (size_t i = 0; i < commands.size(); i++)
        if (again[i].name != commands[i].name || !SameFields(again[i].args, commands[i].args) ||
            again[i].position != commands[i].position)
            std::abort();
    return 0;
}
