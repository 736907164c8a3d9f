// The tips reader.
#include "records/Tips.h"

#include <string_view>

#include "records/TextFile.h"

namespace quellion {

namespace {

// Lines of 8-bit text as a line reader sees them: ended by LF or CR LF.
class LineReader {
  public:
    explicit LineReader(const std::string& text) : rest_(text) {}
    bool atEnd() const { return rest_.empty(); }
    std::string next() {
        const size_t eol = rest_.find('\n');
        std::string_view line = rest_.substr(0, eol);
        rest_.remove_prefix(eol == std::string_view::npos ? rest_.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return std::string(line);
    }

  private:
    std::string_view rest_;
};

}  // namespace

TipOutcome LoadNextTip(const std::string& path, int16_t& tipNumber, Tip& tip) {
    tipNumber = static_cast<int16_t>(static_cast<uint16_t>(tipNumber) + 1u);
    std::string text;
    if (!ReadTextFile(path, text)) {
        tipNumber = 0;
        return TipOutcome::NoFile;
    }
    const std::string marker = "-" + std::to_string(tipNumber);
    LineReader in(text);
    std::string line;
    while (!in.atEnd() && line != marker)
        line = in.next();
    // The marker on the very last line has no tip after it either.
    if (in.atEnd()) {
        tipNumber = 0;
        return TipOutcome::RanOut;
    }
    tip.title = in.next();
    tip.body.clear();
    line = tip.title;
    while (!in.atEnd() && !line.empty()) {
        line = in.next();
        tip.body += " " + line;
    }
    return TipOutcome::Shown;
}

}  // namespace quellion
