// The background colour rule: random colour pairs in opposite halves of
// each channel, and the 2-pixel bands a gradient is painted with.
#pragma once

#include <string>
#include <vector>

#include "base/Cell.h"
#include "base/Random.h"

namespace quellion {

struct GradientPair {
    Colour first;
    Colour second;
};

GradientPair RandomGradientColors(Random& rng);

// One band: pixels [pos, pos + 2) along the band direction, across the whole
// other dimension of the rectangle.
struct GradientBand {
    int pos;
    Colour colour;
};

// Directions 0 and 1 give horizontal bands from the top edge down, 2 and 3
// vertical bands from the left edge rightward. At most 256 bands; the last
// one or two pixels before the far edge are left unpainted.
std::vector<GradientBand> GradientBands(Colour first, Colour second, int direction, int left,
                                        int top, int right, int bottom);

// The field gradient's direction for the gravity direction text.
int GradientDirection(const std::string& gravityText);

}  // namespace quellion
