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

bool BlockRules::findsGroups() const {
    return ctx_.options.checked(Opt::AdjacentBlocks);
}

int32_t BlockRules::kindOf(const Cell& c) const {
    return ctx_.options.checked(Opt::BlockSolid) ? c.TileColor : c.BlockColor;
}

// A release marker is no block: it never belongs to a line or a group, in
// either display style.
static bool IsMarker(const Cell& c) {
    return !c.Face.empty() && c.Face[0] == kReleaseMarker;
}

LineReading BlockRules::lineReading() const {
    LineReading r;
    // Solid blocks are told apart by colour, textured ones by texture number.
    r.kind = ctx_.options.checked(Opt::BlockSolid) ? LineReading::Kind::TileColour
                                                   : LineReading::Kind::BlockColour;
    // A block line's text is one space a cell: only its length counts.
    r.chars = LineReading::Char::Space;
    r.markersEnd = true;
    return r;
}

int BlockRules::floodGroup(int x, int y, int group) {
    Board& b = ctx_.board;
    const int32_t kind = kindOf(b.Cells[x][y]);
    b.Cells[x][y].GroupId = group;
    // An explicit stack: a group may hold every cell of the largest board.
    stack_.clear();
    members_.clear();
    stack_.emplace_back(x, y);
    members_.emplace_back(x, y);
    static constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    while (!stack_.empty()) {
        const auto [cx, cy] = stack_.back();
        stack_.pop_back();
        for (const auto& d : kNeighbours) {
            const int nx = cx + d[0], ny = cy + d[1];
            if (!b.InGrid(nx, ny)) continue;
            Cell& n = b.Cells[nx][ny];
            if (!n.Occupied || n.Matched || n.GroupId != 0 || IsMarker(n) || kindOf(n) != kind)
                continue;
            n.GroupId = group;
            stack_.emplace_back(nx, ny);
            members_.emplace_back(nx, ny);
        }
    }
    return static_cast<int>(members_.size());
}

void BlockRules::findGroups(Evaluator& ev) {
    Board& b = ctx_.board;
    PlayState& s = ctx_.state;
    // Marked groups keep their numbers, so that a click on a marked block
    // removes its whole group; every other cell is numbered afresh.
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (!b.Cells[x][y].Matched) b.Cells[x][y].GroupId = 0;
    const int minBlocks = ctx_.options.value(Opt::MinBlocks);
    // The search lets no window message run: it is quick, and a click in the
    // middle of numbering would remove cells by half-given numbers.
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.Cells[x][y];
            // A marked block never starts a group: its matched colour could
            // equal a block colour and take in unmatched neighbours.
            if (!c.Occupied || c.Matched || c.GroupId != 0 || IsMarker(c)) continue;
            const int group = ++s.MatchGroup;
            const int size = floodGroup(x, y, group);
            if (size < minBlocks) continue;
            ev.groupMarked(size);
            for (const auto& [gx, gy] : members_) {
                Cell& g = b.Cells[gx][gy];
                g.TileColor = ctx_.style.mTileColor;
                g.Matched = true;
                ctx_.boardView.drawTile(gx, gy);
            }
        }
}

void BlockRules::lineEnded(const LineRead& line, Evaluator& ev) {
    if (static_cast<int>(line.text.size()) < ctx_.options.value(Opt::MinBlocks)) return;
    int kept = 0;
    if (!ev.passesGroupRule(line, kept)) return;
    ev.markMatch(line.text, line.sx, line.sy, line.dx, line.dy);
    ev.scoreMatch(line.text);
}

std::string BlockRules::reason(const std::string& matchText) const {
    return "Line of " + std::to_string(matchText.size()) + " blocks";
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
        // Gravity is switched on, not toggled: a toggle would leave it off
        // on every second level.
        setup.switchGravityOn();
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
    // The markers are red, as the player is told to look for them: the
    // role colours applied above would give them the target font colour.
    if (release_) {
        const int row = c.board.Rings + 2;
        for (int x : {7, 9, 11, 13})
            c.board.Cells[x][row].FontColor = 255;
    }
    setup.setCaption(release_ ? "Block Release" : "Block Quellion");
    c.frame.ruleText = "Shoot blocks to eliminate adjacent blocks";
    c.banner.showNext();
}

}  // namespace quellion
