// Choosing the rules of a mode.
#include "engine/modes/ModeRules.h"

#include "engine/modes/BlockRules.h"
#include "engine/modes/CardRules.h"
#include "engine/modes/MathRules.h"
#include "engine/modes/WordRules.h"

namespace quellion {

// Block and Block Release share BlockRules, told apart by its flag.
std::unique_ptr<ModeRules> MakeRules(Mode mode, Context& ctx) {
    switch (mode) {
        case Mode::Word:
            return std::make_unique<WordRules>(ctx);
        case Mode::Math:
            return std::make_unique<MathRules>(ctx);
        case Mode::Card:
            return std::make_unique<CardRules>(ctx);
        case Mode::Block:
            return std::make_unique<BlockRules>(ctx, false);
        case Mode::BlockRelease:
            return std::make_unique<BlockRules>(ctx, true);
    }
    // This is reached only by a Mode value that none of the cases names, which falls back to the
    // word rules.
    return std::make_unique<WordRules>(ctx);
}

}  // namespace quellion
