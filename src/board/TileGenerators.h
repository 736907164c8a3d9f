// The tile generators every mode deals from: the letter bag, the skewed
// numbers, the shuffled card deck and the coloured blocks.
#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "board/Board.h"
#include "options/Options.h"

namespace quellion {

class TileGenerators {
  public:
    TileGenerators(Random& rng, const Options& options) : rng_(rng), options_(options) {}

    static const std::string& LetterBag();
    // A character of the letter bag: a capital, "@" (bomb) or "?" (wild).
    char DrawLetter();
    // Decimal text of a number, skewed toward 1..10, at most MaxNumber.
    std::string RandomNumberText();

    // A fresh 52-card deck (codes 1..52), shuffled by 500 random swaps.
    void NewDeck();
    // The next card of the deck; an empty deck is renewed first.
    char DealCard();
    // The value of the card in the cell's face, by the card-value options.
    void CardValue(Cell& c) const;

    // The block colours of a game: the first Colors of the nine swatches.
    void ChooseBlockColours();
    const std::vector<Colour>& BlockColors() const { return blockColors_; }
    // A random colour of BlockColors (kept as it was when there is none).
    void DrawSolidColour(Colour& colour);
    // A block's colour for cell (x, y): a solid colour drawn up to maxDraws
    // times until no neighbour shares it, or a texture number 1..Colors.
    void DrawBlockColour(Board& board, int x, int y, int maxDraws);

    const std::string& CardDeck() const { return cardDeck_; }
    // Takes over another generator's deck and block colours (a copy of the
    // game that deals on as the game would).
    void copyDealt(const TileGenerators& other) {
        cardDeck_ = other.cardDeck_;
        blockColors_ = other.blockColors_;
    }

  private:
    Random& rng_;
    const Options& options_;
    std::string cardDeck_;
    std::vector<Colour> blockColors_;
};

}  // namespace quellion
