// A running word game whose field has been emptied for a position laid by
// hand: two rings on the default 19 x 15 grid and a small word list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "engine/Aim.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {

class EngineTest : public ::testing::Test, public GameFixture {
  protected:
    TempDir dir;
    Dictionary dict;
    std::vector<std::string> records;

    void SetUp() override {
        useWords({"CAT", "CATS", "CAR", "CATER", "DOG", "DOGS", "TEA", "TEAS", "TEASER", "ZOO"});
        game.setDictionary(&dict);
        game.setAppDir(dir.dir());
        game.onGameEnded([this](const std::string& r) { records.push_back(r); });
        options.setText(Opt::Format, "Center");
        game.newGame();
        game.layRings();
    }

    void useWords(std::initializer_list<const char*> words) {
        std::string text = "\r\n";
        for (const char* w : words)
            text += std::string(w) + "\r\n";
        useText(text);
    }
    // The one word list, as the bytes of its file.
    void useText(const std::string& text) {
        dir.write("DICT/Test Words.DICT", text);
        dict = Dictionary();
        dict.Create(dir.dir() + "DICT/", Dictionary::kWordLists);
        dict.SelectLists({0});
    }

    // Empties the field again and deals fresh rings; the pointer leaves
    // the grid first so no shooter stays aimed.
    void relay() {
        game.pointerMoved(0, 0);
        game.layRings();
    }

    Cell& cell(int x, int y) { return game.editBoard().Cells[x][y]; }
    // Lays a target tile with a face at a field cell.
    void target(int x, int y, const std::string& face) {
        Cell& c = cell(x, y);
        c.Face = face;
        c.Value = face.size() == 1 ? LetterValue(face[0]) : std::stoi(face);
        c.Occupied = true;
        c.TileColor = game.style().tTileColor;
    }
    // Lays a word from (x, y) along (dx, dy).
    void word(int x, int y, int dx, int dy, const std::string& w) {
        for (size_t i = 0; i < w.size(); i++)
            target(x + static_cast<int>(i) * dx, y + static_cast<int>(i) * dy,
                   std::string(1, w[i]));
    }
    // The pixel at the centre of a cell.
    void pointAt(int x, int y) {
        const auto r = game.board().CellRect(x, y);
        game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
    }
    void fire(int x, int y) {
        pointAt(x, y);
        game.click();
    }
    // Puts a tile on shooter (x, y) and fires it.
    void shoot(int x, int y, const std::string& face) {
        cell(x, y).Face = face;
        fire(x, y);
    }
    // The landing cell of a shooter under the game's switches.
    std::string landing(int x, int y) {
        const Toggles& t = game.state().toggles;
        int lx, ly;
        if (!ShotPath(game.board(), x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
            return "none";
        return std::to_string(lx) + "," + std::to_string(ly);
    }
    // "m" for each matched cell of a run, "." for the others.
    std::string matched(int x, int y, int dx, int dy, int n) const {
        std::string s;
        for (int i = 0; i < n; i++)
            s += game.board().at(x + i * dx, y + i * dy).Matched ? 'm' : '.';
        return s;
    }
    // The message last flashed, "" when none was.
    std::string lastFlash() const {
        return frameView.flashes.empty() ? std::string() : frameView.flashes.back();
    }
    // The cells the aim has highlighted.
    std::vector<std::pair<int, int>> selected() const {
        std::vector<std::pair<int, int>> cells;
        const Board& b = game.board();
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++)
                if (b.at(x, y).Selected) cells.emplace_back(x, y);
        return cells;
    }
};

}  // namespace quellion::test
