// A word-mode board built by hand: two rings on the default 19 x 15 grid,
// an empty field, and a small word list.
#pragma once

#include <gtest/gtest.h>

#include "dictionary/Dictionary.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace quellion::test {

class EngineTest : public ::testing::Test, public GameFixture {
  protected:
    TempDir dir;
    tDictionary dict;

    void SetUp() override {
        useWords({"CAT", "CATS", "CAR", "CATER", "DOG", "DOGS", "TEA", "TEAS", "ZOO"});
        game.Dictionary = &dict;
        game.AppDir = dir.dir();
        game.mode = Mode::Word;
        game.MaxX = 19;
        game.MaxY = 15;
        game.CellWH = game.TileW = game.TileH = 22;
        game.ResetGrid();
        game.BuildRings();
        game.ApplyTileRoles();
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
        dict = tDictionary();
        dict.Create(dir.dir() + "DICT/", tDictionary::kWordLists);
        dict.SelectLists({0});
    }

    // Lays a target tile with a face at a field cell.
    void target(int x, int y, const std::string& face) {
        tCell& c = game.Cells[x][y];
        c.Face = face;
        c.Value = face.size() == 1 ? LetterValue(face[0]) : std::stoi(face);
        c.Occupied = true;
        c.TileColor = game.style.tTileColor;
    }
    // Lays a word from (x, y) along (dx, dy).
    void word(int x, int y, int dx, int dy, const std::string& w) {
        for (size_t i = 0; i < w.size(); i++)
            target(x + static_cast<int>(i) * dx, y + static_cast<int>(i) * dy,
                   std::string(1, w[i]));
    }
    // The pixel at the centre of a cell.
    void pointAt(int x, int y) {
        auto r = game.CellRect(x, y);
        game.xGameMouseMove(r.left + r.width / 2, r.top + r.height / 2);
    }
    void fire(int x, int y) {
        pointAt(x, y);
        game.xGameClick();
    }
    std::string landing(int x, int y) {
        int lx, ly;
        if (!game.ComputeShotPath(x, y, lx, ly)) return "none";
        return std::to_string(lx) + "," + std::to_string(ly);
    }
};

}  // namespace quellion::test
