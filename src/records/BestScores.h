// The best-score tables: the ten best scores of each mode and layout, and
// the ten best of each mode over all its layouts, kept in a file of their
// own beside the settings file, one entry a line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quellion {

struct BestScore {
    std::string mode;    // the mode's name: "Word", "Math", "Card", "Block", "Block Release"
    std::string layout;  // the layout pattern the game was played on
    int score = 0;
    int level = 0;        // the level reached, counted from 1
    int seconds = 0;      // time played
    std::string date;     // "yyyy-mm-dd"
    bool helped = false;  // an undo or a hint helped the game
    std::string name;     // the player's name
};

// Where a score placed when it was entered: 1-based ranks in its mode's and
// its layout's table, 0 where it did not enter; `entry` names it for the one
// change of name its player may make (-1 when it entered no table).
struct Placing {
    int modeRank = 0;
    int layoutRank = 0;
    int entry = -1;
};

class BestScores {
  public:
    static constexpr std::size_t kKept = 10;

    // The table of a mode and layout, best first, at most ten; an empty
    // layout gives the mode's table over all its layouts. An equal score
    // ranks below the ones entered before it.
    std::vector<BestScore> table(const std::string& mode, const std::string& layout = {}) const;
    // The modes and layouts that have a table, in the order first entered.
    std::vector<std::string> modes() const;
    std::vector<std::string> layouts(const std::string& mode) const;
    // The highest score of a mode (over all layouts), 0 when none.
    int best(const std::string& mode) const;

    // Enters a game's score. Scores of 0 and below enter no table.
    Placing enter(const BestScore& score);
    // Renames an entry that enter() returned, once: a second rename of the
    // same entry, or of one read from the file, is refused.
    bool rename(int entry, const std::string& name);
    // The entry at a row of a table (as enter() names entries), -1 past its end.
    int entryOf(const std::string& mode, const std::string& layout, int row) const;
    // An entry's name, "" when there is no such entry.
    std::string nameOf(int entry) const;
    // Whether the entry's one rename is still to come.
    bool renamable(int entry) const;

    // The file's text, and a file read back tolerantly: a line that does not
    // read as an entry is skipped and every other kept. Entries past the ten
    // of their tables are dropped, so a file edited by hand cannot grow them.
    std::string text() const;
    static BestScores parse(const std::string& text);

    // Reads the file at path (none: empty tables) and writes it whole.
    static BestScores load(const std::string& path);
    bool save(const std::string& path) const;

  private:
    // Every entry that stands in its layout's table, in the order entered;
    // a mode's table is drawn from them, since a score among the mode's ten
    // best is always among its layout's ten best.
    struct Stored {
        BestScore score;
        int order = 0;  // a tie goes to the lower
        bool renamed = false;
    };
    std::vector<Stored> entries_;
    int nextOrder_ = 0;

    void cut();
    std::vector<std::size_t> ranked(const std::string& mode, const std::string& layout) const;
};

// "3rd best in Math" when the score entered the mode's table ("Best in
// Math" for the first), "4th best in Math on Diamond" when it entered only
// its layout's, else "your best is 212" with the mode's best ("" when there
// is none).
std::string RankText(const Placing& placing, const std::string& mode, const std::string& layout,
                     int best);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string Ordinal(int n);

// The name of the file beside the settings file.
constexpr const char* kBestScoresFile = "best_scores.txt";

}  // namespace quellion
