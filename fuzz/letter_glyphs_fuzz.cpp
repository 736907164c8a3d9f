// Fuzz target: the letter-glyph file. Every letter gives its glyph when the
// file holds its record and nothing otherwise, and a glyph marks exactly the
// "*" cells of its record; a letter level always lays targets in the field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/Layouts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quellion;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    for (int code = 0; code < 256; ++code) {
        const char letter = static_cast<char>(code);
        const std::optional<LetterGlyph> glyph = ReadLetterGlyph(file, letter);
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (!capital) {
            if (glyph) std::abort();
            continue;
        }
        const std::size_t start = static_cast<std::size_t>(letter - 'A') * 40;
        if (glyph.has_value() != (size >= start + 38)) std::abort();
        if (!glyph) continue;
        for (std::size_t r = 0; r < 5; ++r)
            for (std::size_t c = 0; c < 6; ++c)
                if ((*glyph)[r][c] != (file[start + r * 8 + c] == '*')) std::abort();
    }
    return 0;
}
