// The tile generators: the letter bag, the skewed numbers, the card deck and
// the coloured blocks, each with a target and a perimeter variant.
#include <string>

#include "board/Game.h"

namespace quellion {

// Built once, on the first call, and returned by reference. Each character is one tile, so its
// share of the string is its chance of being drawn; the characters outside A to Z are drawn again
// for targets but kept on perimeter cells.
const std::string& Game::LetterBag() {
    static const std::string bag =
        "EEEEEEEEEETTTTTTTTOOOOOOOOAAAAAAAANNNNNNNIIIIIIIRRRRRRRRSSSSSSSHHHHDDDDDDLLLLLCCCCWWWUUUU"
        "UUMMMFFFFYYYGGPPBBVVKKXXQJZ@??????";
    return bag;
}

char Game::DrawLetter() {
    const std::string& bag = LetterBag();
    // The index stays below the bag's size, so every character of the string is equally likely.
    return bag[static_cast<size_t>(rng.random(static_cast<int>(bag.size())))];
}

std::string Game::RandomNumberText() {
    const int maxNumber = options.value(Opt::MaxNumber);
    int n;
    // One draw in five gives 1..MaxNumber, one gives 9..MaxNumber-1 and three give 1..10, so small
    // numbers come most often; with MaxNumber 50 the ranges are 1..50, 9..49 and 1..10.
    switch (rng.random(5)) {
        case 0:
            n = 1 + rng.random(maxNumber);
            break;
        case 1:
            n = 9 + rng.random(maxNumber - 9);
            break;
        default:
            n = 1 + rng.random(10);
            break;
    }
    return std::to_string(n);
}

void Game::NewDeck() {
    // Codes run 1 to 52, never 0, which CardValue uses for an empty face.
    CardDeck.resize(52);
    for (int i = 0; i < 52; i++)
        CardDeck[static_cast<size_t>(i)] = static_cast<char>(i + 1);
    // Shuffles by 500 swaps of two random positions; i may equal j, and then that swap changes
    // nothing.
    for (int s = 0; s < 500; s++) {
        int i = rng.random(52);
        int j = rng.random(52);
        std::swap(CardDeck[static_cast<size_t>(i)], CardDeck[static_cast<size_t>(j)]);
    }
}

char Game::DealCard() {
    // An empty deck is replaced by a shuffled one, so dealing never runs out; cards leave from the
    // front.
    if (CardDeck.empty()) NewDeck();
    char c = CardDeck.front();
    CardDeck.erase(CardDeck.begin());
    return c;
}

void Game::CardValue(int x, int y) {
    if (!InArray(x, y)) return;
    tCell& c = Cells[x][y];
    int code = c.Face.empty() ? 0 : static_cast<unsigned char>(c.Face[0]);
    int v = CardRank(code);
    // Only the first checked option of the four applies: with JQK15 and jqk10 both checked, a rank
    // of 12 becomes 15, not 10.
    if (options.checked(Opt::CardMath)) {
        if (options.checked(Opt::JQK15) && v >= 11)
            v = 15;
        else if (options.checked(Opt::jqk10) && v >= 11)
            v = 10;
        else if (options.checked(Opt::Ace14) && v == 1)
            v = 14;
        else if (options.checked(Opt::Ace15) && v == 1)
            v = 15;
    }
    c.Value = v;
}

// With BlockSolid, colours are drawn until NoSameNeighbour accepts one or maxDraws run out, and
// the last one drawn is kept either way; an empty BlockColors leaves TileColor as it was.
void Game::drawBlockColour_(int x, int y, int maxDraws) {
    tCell& c = Cells[x][y];
    if (options.checked(Opt::BlockSolid)) {
        for (int draw = 1; draw <= maxDraws && !BlockColors.empty(); draw++) {
            c.TileColor =
                BlockColors[static_cast<size_t>(rng.random(static_cast<int>(BlockColors.size())))];
            if (NoSameNeighbour(x, y)) break;
        }
    } else {
        c.BlockColor = 1 + rng.random(options.value(Opt::Colors));
    }
    c.BaseColor = c.TileColor;
}

void Game::PlaceTarget(int x, int y) {
    if (!InArray(x, y)) return;
    tCell& c = Cells[x][y];
    switch (mode) {
        case Mode::Word: {
            char letter;
            do {
                letter = DrawLetter();
            } while (letter < 'A' || letter > 'Z');
            c.Face = std::string(1, letter);
            c.Value = LetterValue(letter);
            c.TileColor = style.tTileColor;
            c.FontColor = style.tTileFontColor;
            c.Occupied = true;
            break;
        }
        case Mode::Block:
        case Mode::BlockRelease: {
            c.Face = " ";
            c.Value = 1;
            c.FontColor = style.tTileFontColor;
            // Four draws keep a colour away from equal neighbours; the fourth
            // is kept whatever its neighbours.
            drawBlockColour_(x, y, 4);
            c.Occupied = true;
            break;
        }
        case Mode::Math: {
            std::string s = RandomNumberText();
            c.Face = s;
            // The value is parsed back from the face text, so face and value agree.
            c.Value = std::stoi(s);
            c.TileColor = style.tTileColor;
            c.FontColor = style.tTileFontColor;
            c.Occupied = true;
            break;
        }
        case Mode::Card:
            c.Face = std::string(1, DealCard());
            c.Occupied = true;
            // CardValue reads Face[0], so the card must be on the face first.
            CardValue(x, y);
            break;
    }
}

void Game::FillPerimeterCell(int x, int y) {
    if (!InArray(x, y)) return;
    tCell& c = Cells[x][y];
    if (mode == Mode::Word) {
        c.Face = std::string(1, DrawLetter());
        c.TileColor = PerimeterColor;
    } else if (mode == Mode::Card) {
        c.Face = std::string(1, DealCard());
        CardValue(x, y);
        c.TileColor = PerimeterColor;
    } else if (BlockKind != ' ') {
        drawBlockColour_(x, y, 21);
    } else if (mode == Mode::Math) {
        c.TileColor = PerimeterColor;
        std::string s = RandomNumberText();
        c.Face = s;
        c.Value = std::stoi(s);
    }
}

}  // namespace quellion
