// Re-entrancy: a click, a clock tick and an idle tick delivered inside every
// message pump of a new game, a shot and a board evaluation. The board stays
// sound, the operation ends in play, and no second game starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "support/BoardChecks.h"
#include "support/Fakes.h"

namespace quellion::test {
namespace {

// A word game with a time limit, so that the clock runs, on a word list
// long enough for bonus words.
struct Play : GameFixture {
    // One list for every game of the test: loading it is the slow part.
    static Dictionary& words() {
        static Dictionary dict = [] {
            Dictionary d;
            std::string text = "\r\n";
            for (const char* w : {"CAT", "CATS", "DOG", "DOGS", "TEA", "TEAS", "EAT", "ATE", "SEA"})
                for (int k = 0; k < 40; k++)
                    text += std::string(w) + "\r\n";
            d.UseTexts({text});
            d.SelectLists({0});
            return d;
        }();
        return dict;
    }

    Play() {
        game.setDictionary(&words());
        game.selectMode(Mode::Word);
        options.setChecked(Opt::Timer, true);
        options.setChecked(Opt::AutoMatch, true);
        for (Opt d : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
            options.setChecked(d, true);
        options.setValue(Opt::minAccept, 3);
        options.setText(Opt::Format, "Almost Full");
    }

    // Points at the first shooter that can fire; true when one is aimed.
    bool aim() {
        const Board& b = game.board();
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                if (!b.at(x, y).Shootable) continue;
                game.pointerMoved(10 + (x - 1) * b.TileW + b.TileW / 2,
                                  10 + (y - 1) * b.TileH + b.TileH / 2);
                if (b.at(x, y).Selected) return true;
            }
        return false;
    }
};

struct Operation {
    const char* name;
    std::function<void(Play&)> prepare;
    std::function<void(Play&)> run;
};

struct Event {
    const char* name;
    std::function<void(Play&)> deliver;
};

TEST(Reentrancy, EventsInsideEveryMessagePumpLeaveOneSoundGame) {
    const Operation operations[] = {
        {"new game", [](Play&) {}, [](Play& p) { p.game.newGame(); }},
        {"shot",
         [](Play& p) {
             p.game.newGame();
             ASSERT_TRUE(p.aim());
         },
         [](Play& p) { p.game.click(); }},
        {"evaluation", [](Play& p) { p.game.newGame(); }, [](Play& p) { p.game.evaluateBoard(); }},
    };
    const Event events[] = {
        {"click",
         [](Play& p) {
             p.aim();
             p.game.click();
         }},
        {"clock tick",
         [](Play& p) {
             p.platform.now += 500;
             p.game.clockTick();
         }},
        {"idle tick",
         [](Play& p) {
             p.platform.now += 300;
             p.game.idle();
         }},
        {"periodic tick",
         [](Play& p) {
             p.platform.now += 1000;
             p.game.periodicTick();
         }},
    };
    for (const Operation& op : operations) {
        // The pumps of the operation left alone, and the games it starts.
        int pumps = 0;
        std::size_t games = 0;
        {
            Play p;
            op.prepare(p);
            const int before = p.platform.messagesProcessed;
            const std::size_t backgrounds = p.view.backgrounds.size();
            op.run(p);
            pumps = p.platform.messagesProcessed - before;
            games = p.view.backgrounds.size() - backgrounds;
        }
        ASSERT_GT(pumps, 0) << op.name;
        // A new game and a shot are tried at every pump. A board evaluation
        // pumps once a cell and once a step of each line read, thousands of
        // times alike: it is tried at its first pumps and then at a spread.
        std::vector<int> at;
        for (int k = 1; k <= pumps; k += k < 30 ? 1 : pumps / 12 + 1)
            at.push_back(k);
        at.push_back(pumps);
        for (const Event& ev : events)
            for (int k : at) {
                SCOPED_TRACE(std::string(op.name) + ", " + ev.name + " at pump " +
                             std::to_string(k) + " of " + std::to_string(pumps));
                Play p;
                op.prepare(p);
                bool delivered = false;
                std::string inside;
                for (int skip = 1; skip < k; skip++)
                    p.platform.scripted.push_back([] {});
                p.platform.scripted.push_back([&] {
                    delivered = true;
                    ev.deliver(p);
                    inside = BrokenBoardRule(p.game.board());
                });
                const std::size_t backgrounds = p.view.backgrounds.size();
                op.run(p);
                ASSERT_TRUE(delivered);
                ASSERT_EQ(inside, "");
                ASSERT_EQ(BrokenBoardRule(p.game.board()), "");
                // A click inside may win nothing here: the field is nearly
                // full, so any further background is a second game.
                ASSERT_EQ(p.view.backgrounds.size() - backgrounds, games);
                ASSERT_EQ(p.game.phase(), Phase::Playing);
            }
    }
}

}  // namespace
}  // namespace quellion::test
