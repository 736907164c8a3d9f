// The mode rules and the engine units on a context of their own, for what
// no game reaches yet: the points of math and card matches, and line
// reading held while tiles move.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Evaluator.h"
#include "engine/Scoring.h"
#include "engine/modes/ModeRules.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// The pieces a game wires together, for driving single units.
struct EngineUnits {
    FakePlatform platform;
    FakeBoardView view;
    FakeFrameView frameView;
    Random rng{1};
    Options options;
    TileStyle style;
    Board board{style};
    TileGenerators gen{rng, options};
    FrameModel frame;
    Banner banner{frame, platform, frameView};
    Waits waits{platform, frameView, frame};
    PlayState state;
    Context ctx{board, style,     options, rng,    gen,   platform,
                view,  frameView, frame,   banner, waits, state};
    std::unique_ptr<ModeRules> rules;

    explicit EngineUnits(Mode mode) {
        rules = MakeRules(mode, ctx);
        ctx.rules = rules.get();
    }
};

TEST(ModeRules, PointsTimeAndTheReasonOfAMatchByMode) {
    struct Case {
        Mode mode;
        std::string text;
        std::string resultText;
        int points;
        std::string banner;
    } cases[] = {
        {Mode::Word, "CATS", "", 6, "CATS, 6 points"},
        {Mode::Word, "CATER", "", 3 + 1 + 1 + 1 + 5 * 1, "CATER, 11 points"},
        {Mode::Word, "QUIZZES", "", 8 + 1 + 1 + 9 + 9 * 5 + 1 * 6 + 1 * 7, "QUIZZES, 77 points"},
        // A number line is told by the equation or sum it was found with: its
        // own text is the raw value bytes of its tiles.
        {Mode::Math, std::string{2, 6, 7}, "2+6+7=15", 15, "2+6+7=15, 15 points"},
        // Rummy lines are told by their cards.
        {Mode::Card, std::string{1, 14, 27}, "Same ", 1 + 1 + 1, "Three aces, 3 points"},
        {Mode::Card, std::string{29, 27, 28}, "Hearts Run ", 6, "Run of hearts A-2-3, 6 points"},
        {Mode::Card, std::string{33, 5, 19}, "Run ", 5 + 6 + 7, "Run 5-6-7, 18 points"},
        {Mode::Card, std::string{41, 49, 40}, "Diamonds ", 2 + 10 + 1,
         "All diamonds A-2-10, 13 points"},
        {Mode::Block, "    ", "", 8, "Line of 4 blocks, 8 points"},
        {Mode::BlockRelease, "   ", "", 6, "Line of 3 blocks, 6 points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EngineUnits u(c.mode);
        u.state.ResultText = c.resultText;
        Scoring scoring(u.ctx);
        scoring.scoreMatch(c.text);
        EXPECT_EQ(u.state.Score, c.points);
        // Every matched tile buys two seconds.
        EXPECT_EQ(u.state.TimeLimitMs, 2000u * c.text.size());
        EXPECT_EQ(u.frame.ruleText, "       " + c.banner);
    }
}

TEST(ModeRules, OnlyWordsHaveABonusWordAndTakeBlankTargets) {
    for (Mode m : {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease}) {
        EngineUnits u(m);
        u.options.setChecked(Opt::PermitTargets, true);
        EXPECT_EQ(u.rules->mode(), m);
        EXPECT_EQ(u.rules->hasBonusWord(), m == Mode::Word);
        EXPECT_EQ(u.rules->takesBlankTargets(), m == Mode::Word);
    }
}

TEST(LineReading, WaitsWhileTilesMove) {
    TempDir dir;
    dir.write("DICT/Test Words.DICT", "\r\nCATS\r\n");
    Dictionary dict;
    dict.Create(dir.dir() + "DICT/", Dictionary::kWordLists);
    dict.SelectLists({0});
    EngineUnits u(Mode::Word);
    u.ctx.dictionary = &dict;
    u.options.setChecked(Opt::AutoMatch, true);
    u.board.MaxX = 19;
    u.board.MaxY = 15;
    for (int i = 0; i < 4; i++) {
        Cell& c = u.board.Cells[5 + i][8];
        c.Face = std::string(1, "CATS"[i]);
        c.Occupied = true;
    }
    Scoring scoring(u.ctx);
    Evaluator evaluator(u.ctx, scoring);
    u.state.EvalSuspended = true;
    evaluator.evaluateAt(5, 8);
    EXPECT_FALSE(u.board.at(5, 8).Matched);
    u.state.EvalSuspended = false;
    evaluator.evaluateAt(5, 8);
    EXPECT_TRUE(u.board.at(5, 8).Matched);
    EXPECT_EQ(u.state.Score, 6);
}

}  // namespace
}  // namespace quellion::test
