// Fuzz target of the music file forms: a ".MUSIC" file of any bytes
// rebuilds to the wave image its form promises, and the toggle's choice
// stays within the tracks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "presentation/Music.h"

using namespace quellion;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string image = RebuildMusicImage(file);
    if (size < 4) {
        Check(image.empty());
    } else {
        Check(image.size() == size + 16);
        Check(image.compare(0, 4, "RIFF") == 0);
        Check(image.compare(4, 4, file, size - 4, 4) == 0);
        Check(image.compare(8, 8, "WAVEfmt ") == 0);
        Check(image.compare(16, std::string::npos, file) == 0);
    }
    const int count = size > 0 ? data[0] % 8 : 0;
    int choice = 0;
    for (size_t i = 0; i < 20; i++) {
        choice = NextMusicChoice(choice, count);
        Check(choice >= -1 && choice < count);
    }
    return 0;
}
