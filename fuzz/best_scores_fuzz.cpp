// Fuzz target for the best-score file: any bytes read as tables of at most
// ten positive scores, best first, and the text written from them reads back
// as the very same tables and text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/BestScores.h"

using namespace quellion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const BestScores scores = BestScores::parse(text);
    for (const std::string& mode : scores.modes()) {
        std::vector<std::string> layouts = scores.layouts(mode);
        layouts.push_back({});
        for (const std::string& layout : layouts) {
            const std::vector<BestScore> rows = scores.table(mode, layout);
            if (rows.empty() || rows.size() > BestScores::kKept) std::abort();
            for (size_t i = 0; i < rows.size(); i++) {
                if (rows[i].score <= 0) std::abort();
                if (i > 0 && rows[i].score > rows[i - 1].score) std::abort();
            }
        }
    }
    const std::string written = scores.text();
    if (BestScores::parse(written).text() != written) std::abort();
    return 0;
}
