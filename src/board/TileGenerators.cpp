// The tile generators: the letter bag, the skewed numbers, the card deck and
// the coloured blocks.
#include "board/TileGenerators.h"

#include <utility>

namespace quellion {

// The bag is a function-local static built on first call and shared by every generator; each
// character is one equally likely draw, so a letter's odds are its count over the bag's length.
const std::string& TileGenerators::LetterBag() {
    static const std::string bag =
        "EEEEEEEEEETTTTTTTTOOOOOOOOAAAAAAAANNNNNNNIIIIIIIRRRRRRRRSSSSSSSHHHHDDDDDDLLLLLCCCCWWWUUUU"
        "UUMMMFFFFYYYGGPPBBVVKKXXQJZ@??????";
    return bag;
}

char TileGenerators::DrawLetter() {
    const std::string& bag = LetterBag();
    return bag[static_cast<size_t>(rng_.random(static_cast<int>(bag.size())))];
}

std::string TileGenerators::RandomNumberText() {
    const int maxNumber = options_.value(Opt::MaxNumber);
    int n;
    // Results 0 and 1 of rng_.random(5) pick the two wide ranges; every other result takes the
    // default, 1 + rng_.random(10), which is what skews the numbers small.
    switch (rng_.random(5)) {
        case 0:
            n = 1 + rng_.random(maxNumber);
            break;
        case 1:
            n = 9 + rng_.random(maxNumber - 9);
            break;
        default:
            n = 1 + rng_.random(10);
            break;
    }
    return std::to_string(n);
}

void TileGenerators::NewDeck() {
    // Codes start at 1, so no card is a zero byte; a swap whose two positions coincide leaves the
    // deck unchanged.
    cardDeck_.resize(52);
    for (int i = 0; i < 52; i++)
        cardDeck_[static_cast<size_t>(i)] = static_cast<char>(i + 1);
    for (int s = 0; s < 500; s++) {
        int i = rng_.random(52);
        int j = rng_.random(52);
        std::swap(cardDeck_[static_cast<size_t>(i)], cardDeck_[static_cast<size_t>(j)]);
    }
}

char TileGenerators::DealCard() {
    // A deck serves 52 deals and the 53rd shuffles a fresh one; cards leave from the front,
    // shifting the rest down.
    if (cardDeck_.empty()) NewDeck();
    char c = cardDeck_.front();
    cardDeck_.erase(cardDeck_.begin());
    return c;
}

void TileGenerators::CardValue(Cell& c) const {
    // An empty face reads as code 0; the first byte is read unsigned so codes above 127 stay
    // positive.
    const int code = c.Face.empty() ? 0 : static_cast<unsigned char>(c.Face[0]);
    int v = CardRank(code);
    // Only the first matching option applies: with JQK15 and jqk10 both checked a rank of 11 or
    // more becomes 15, and with Ace14 checked an ace becomes 14 whatever Ace15 says; without
    // CardMath the rank stands.
    if (options_.checked(Opt::CardMath)) {
        if (options_.checked(Opt::JQK15) && v >= 11)
            v = 15;
        else if (options_.checked(Opt::jqk10) && v >= 11)
            v = 10;
        else if (options_.checked(Opt::Ace14) && v == 1)
            v = 14;
        else if (options_.checked(Opt::Ace15) && v == 1)
            v = 15;
    }
    c.Value = v;
}

void TileGenerators::ChooseBlockColours() {
    static constexpr Opt kSwatches[] = {Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3,
                                        Opt::BlockColor4, Opt::BlockColor5, Opt::BlockColor6,
                                        Opt::BlockColor7, Opt::BlockColor8, Opt::BlockColor9};
    blockColors_.clear();
    for (Opt o : kSwatches)
        blockColors_.push_back(options_.value(o));
    // All nine swatches are read, then cut to Colors entries: with Colors 4 the block colours are
    // swatches 1 to 4.
    blockColors_.resize(static_cast<size_t>(options_.value(Opt::Colors)));
}

void TileGenerators::DrawSolidColour(Colour& colour) {
    if (blockColors_.empty()) return;
    colour = blockColors_[static_cast<size_t>(rng_.random(static_cast<int>(blockColors_.size())))];
}

void TileGenerators::DrawBlockColour(Board& board, int x, int y, int maxDraws) {
    Cell& c = board.Cells[x][y];
    if (options_.checked(Opt::BlockSolid)) {
        // Each draw overwrites TileColor, so when every draw matches a neighbour the last one
        // stays; with maxDraws 0 or no colours TileColor keeps its old value.
        for (int draw = 1; draw <= maxDraws && !blockColors_.empty(); draw++) {
            DrawSolidColour(c.TileColor);
            if (board.NoSameNeighbour(x, y)) break;
        }
    } else {
        c.BlockColor = 1 + rng_.random(options_.value(Opt::Colors));
    }
    // BaseColor takes TileColor in both branches; in the texture branch TileColor is not touched
    // here.
    c.BaseColor = c.TileColor;
}

}  // namespace quellion
