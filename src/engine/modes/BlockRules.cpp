// Block mode and Block Release: dealing blocks, reading one-colour lines and
// the block game's set-up.
#include "engine/modes/BlockRules.h"

#include "engine/Evaluator.h"
#include "engine/GameSetup.h"

namespace quellion {

void BlockRules::dealTarget(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    c.Face = " ";
    c.Value = 1;
    c.FontColor = ctx_.style.tTileFontColor;
    // Four draws keep a colour away from equal neighbours; the fourth
    // is kept whatever its neighbours.
    ctx_.gen.DrawBlockColour(ctx_.board, x, y, 4);
    c.Occupied = true;
}

void BlockRules::dealShooter(int x, int y) {
    if (!Board::InArray(x, y)) return;
    ctx_.gen.DrawBlockColour(ctx_.board, x, y, 21);
}

void BlockRules::land(const Cell& shooter, Cell& target) const {
    target.TileColor = shooter.BaseColor;
    target.Face = " ";
    target.Value = 1;
    target.BlockColor = shooter.BlockColor;
}

void BlockRules::dealRefill(int x, int y) {
    Cell& o = ctx_.board.Cells[x][y];
    ctx_.gen.DrawSolidColour(o.TileColor);
    o.BaseColor = o.TileColor;
    o.BlockColor = 1 + ctx_.rng.random(ctx_.options.value(Opt::Colors));
}

bool BlockRules::readsLines() const {
    return !ctx_.options.checked(Opt::AdjacentBlocks);
}

bool BlockRules::endsLine(Colour startTile, int32_t startBlock, const Cell& c) const {
    // Solid blocks are told apart by colour, textured ones by texture number.
    if (ctx_.options.checked(Opt::BlockSolid)) return c.TileColor != startTile;
    return c.BlockColor != startBlock;
}

void BlockRules::lineEnded(const LineRead& line, Evaluator& ev) {
    if (static_cast<int>(line.text.size()) < ctx_.options.value(Opt::MinBlocks)) return;
    int kept = 0;
    if (!ev.passesGroupRule(line, kept)) return;
    ev.markMatch(line.text, line.sx, line.sy, line.dx, line.dy);
    ev.scoreMatch(line.text);
}

void BlockRules::setup(GameSetup& setup) {
    Context& c = ctx_;
    c.frame.bonus.visible = false;
    c.frameView.frameChanged(FramePart::Bonus);

    const int16_t textured = c.options.checked(Opt::BlockSolid) ? 0 : 1;
    c.style.pTile = c.style.tTile = textured;

    if (release_) {
        // Block Release plays with fixed options whatever was chosen before.
        c.options.setText(Opt::lGravity, "Down");
        c.options.setChecked(Opt::FullGravity, true);
        c.options.selectItem(Opt::Gravity, 0);
        setup.toggleGravity();
        c.options.setValue(Opt::Colors, 5);
        c.options.setValue(Opt::MinBlocks, 3);
        c.options.setChecked(Opt::PerimeterMorphing, true);
        c.options.setChecked(Opt::RandomAdditions, true);
        c.options.setValue(Opt::nRings, 2);
    }

    c.gen.ChooseBlockColours();
    // The release markers are laid before the role colours are applied.
    setup.buildBoard(false);

    if (release_) {
        const int row = c.board.Rings + 2;
        for (int x : {7, 9, 11, 13}) {
            Cell& cell = c.board.Cells[x][row];
            cell.TileColor = kNoColour;
            cell.BaseColor = kNoColour;
            cell.FontColor = 255;
            cell.Face = std::string(1, kReleaseMarker);
        }
    }

    setup.applyTileRoles();
    setup.setCaption("Block Quellion");
    c.frame.ruleText = "Shoot blocks to eliminate adjacent blocks";
    c.banner.showNext();
}

}  // namespace quellion
