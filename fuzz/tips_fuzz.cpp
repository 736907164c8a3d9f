// Fuzz target of the tips reader: the input is the tips file, its first two
// bytes the tip number shown last. Reading never faults, a shown tip's title
// is one line and its body is made of blank-led lines, and stepping through
// the file always ends by running out.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/Tips.h"

using namespace quellion;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int16_t number = static_cast<int16_t>(data[0] | (data[1] << 8));
    static const std::string path = "/tmp/quellion-tips-fuzz-" + std::to_string(getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 2, 1, size - 2, f);
    std::fclose(f);

    Tip tip{"Oops...", "kept"};
    for (int steps = 0; steps < 70000; steps++) {
        const int16_t before = number;
        const TipOutcome outcome = LoadNextTip(path, number, tip);
        if (outcome != TipOutcome::Shown) {
            Check(number == 0);
            std::remove(path.c_str());
            return 0;
        }
        Check(number == static_cast<int16_t>(static_cast<uint16_t>(before) + 1u));
        Check(tip.title.find('\n') == std::string::npos);
        Check(tip.body.empty() || tip.body[0] == ' ');
    }
    // Tip numbers are 16 bits and the file is finite: stepping cannot go on.
    Check(false);
    return 0;
}
