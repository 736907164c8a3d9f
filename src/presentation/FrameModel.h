// What the window frame shows: the Bonus label, the banner with its text
// queue, the control strip, the counter, the clock text, the caption and
// whether the play area takes the mouse. The game changes it and tells the
// FrameView which part changed; no rule of play reads it back.
#pragma once

#include <cstdint>
#include <string>

#include "base/Cell.h"

namespace quellion {

// A label of the control strip as the game last set it.
struct LabelState {
    std::string caption;
    std::string hint;
    bool visible = true;
    bool enabled = true;
    bool bold = false;
    Colour fontColour = kBlack;
    Colour background = kWhite;
};

// The scrolling banner (label lb) and its help-text counter.
struct BannerState {
    std::string caption;
    bool bold = false;
    bool italic = true;
    Colour colour = kNavy;
    uint16_t index = 0;   // BannerIndex
    bool checked = true;  // the Banner menu entry
};

// What the control strip under the grid shows.
struct StatusStrip {
    bool togglesVisible = false;  // Magnetic, Deflections, Gravity, Auto, Musik
    bool stylesVisible = false;   // the Styles label
    bool clockVisible = false;    // the clock label Timer instead of Counter
    std::string counterHint;
    Colour counterColour = kNavy;
    // The level's number and the layout laid out ("Level 7 - Scattered 6").
    std::string levelText;
    // The Auto label: its built-in colour until the first click, then green
    // while automatic removal is on and grey while it is off.
    Colour autoColour = 0x00BA7474;
};

struct FrameModel {
    LabelState bonus;
    BannerState banner;
    // The text the banner shows next in place of the help texts (a mode's
    // rule, a match's summary); the banner clears it.
    std::string ruleText;
    StatusStrip strip;
    int counter = 0;  // the score as the counter shows it
    std::string clockText = "00:00";
    std::string caption = "Quellion";
    // The play area takes mouse moves and clicks (off during messages, the
    // hint bubble and a new game's set-up).
    bool playAreaEnabled = true;
    // The last match as a screen reader speaks it: its summary, its points,
    // and how many matches there have been, so a repeat reads as new.
    struct Match {
        std::string summary;
        int points = 0;
        int count = 0;
    } lastMatch;
};

}  // namespace quellion
