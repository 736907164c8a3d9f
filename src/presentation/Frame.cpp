// What the window frame shows, decided here and painted by the host: the
// role colours of cells, the banner and its help texts, the flashing
// message, the hint bubble, the waits and the three switches.
#include <algorithm>

#include "board/Game.h"

namespace quellion {

// Cells outside the array are ignored. The role is perimeter, then matched, else target. A style
// value of 1 makes the cell textured. The tile colour is set only when the cell is not textured
// and BlockKind is a space. A matched cell's font colour is likewise set only in that plain case.
void Game::ApplyTileRole(int x, int y) {
    if (!InArray(x, y)) return;
    tCell& c = Cells[x][y];
    const bool plain = BlockKind == ' ';
    if (c.Perimeter) {
        c.FontColor = c.Selected ? style.sTileFontColor : style.pTileFontColor;
        c.Textured = style.pTile == 1;
        if (!c.Textured && plain) c.TileColor = style.pTileColor;
    } else if (c.Matched) {
        if (plain) c.FontColor = style.mTileFontColor;
        c.Textured = style.mTile == 1;
        if (!c.Textured && plain) c.TileColor = style.mTileColor;
    } else {
        c.FontColor = style.tTileFontColor;
        c.Textured = style.tTile == 1;
        if (!c.Textured && plain) c.TileColor = style.tTileColor;
    }
}

// Cells are indexed from 1 to MaxX and from 1 to MaxY.
void Game::ApplyTileRoles() {
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++)
            ApplyTileRole(x, y);
}

namespace {
const char* const kHelpTexts[] = {
    "Press [F1] for help, [F7] for options or [F2] to start a new game.",
    "Eliminate all target letters from the center field by forming words.",
    "Shoot letters from the inner perimeter into the target letters.",
    "Click on a letter to shoot it into a target.",
    "Words may be formed in any direction including diagonally and backwards.",
    "Limit minimum word lengths in the options menu.",
    "Use bombs to blast away trouble spots.",
    "Visualize a target's \"hot spot\" with the Hot Spot option.",
    "Turn on gravity for field-altering effects.",
    "Turn on magnetism to make letters stick to sides of targets.",
    "Turn on deflections to bounce letters from target corners.",
    "",
};
}  // namespace

// This follows the same rule as the banner's showNext, but reads RuleText and reports through
// host.bannerChanged. The off path empties the caption itself.
void Game::ShowNextBanner() {
    if (RuleText.empty() && !banner.checked) {
        host.stopTimer(TimerId::Banner);
        banner.caption.clear();
        host.bannerChanged();
        return;
    }
    host.stopTimer(TimerId::Banner);
    banner.index++;
    std::string text;
    if (RuleText.empty()) {
        if (banner.index < 1 || banner.index > 12) {
            // The help texts run once, then the banner switches itself off.
            banner.index = 0;
            banner.checked = false;
            host.bannerChanged();
            return;
        }
        text = kHelpTexts[banner.index - 1];
    }
    banner.colour = RGB(0, 0, 128);
    banner.italic = true;
    banner.bold = false;
    if (!RuleText.empty()) text = RuleText;
    // A long text is padded so it scrolls fully off; a text under 30 characters becomes five
    // spaces plus the text, in bold maroon.
    banner.caption = " " + text + std::string(15, ' ');
    if (text.size() < 30) {
        banner.colour = RGB(128, 0, 0);
        banner.bold = true;
        banner.italic = false;
        banner.caption = std::string(5, ' ') + text;
    }
    host.bannerChanged();
    host.startTimer(TimerId::Banner, 100);
}

// The caption loses its first character each tick; an empty caption brings the next text. RuleText
// is cleared after every tick.
void Game::bTimerTimer() {
    if (!banner.caption.empty()) {
        banner.caption.erase(0, 1);
        host.bannerChanged();
    } else {
        ShowNextBanner();
    }
    RuleText.clear();
}

// Resetting the index makes showNext start at help text 1.
void Game::BannerClick() {
    banner.checked = !banner.checked;
    banner.index = 0;
    if (banner.checked) {
        host.startTimer(TimerId::Banner, 100);
        ShowNextBanner();
    } else {
        banner.caption.clear();
        host.bannerChanged();
    }
    RuleText.clear();
}

// The wait goes through the host's message wait for the time that is left plus one. For example,
// with 200 ms asked and 50 elapsed, it waits 151. It returns only once more than ms has passed.
void Game::Delay(uint32_t ms) {
    const uint32_t start = host.tickCount();
    for (;;) {
        const uint32_t now = host.tickCount();
        // A counter that wrapped round reads as elapsed.
        if (now < start || now - start > ms) return;
        host.waitForMessages(ms - (now - start) + 1);
    }
}

// Play is off for the flash, and the earlier state is restored after it. Six blinks at 200 ms go
// yellow, green, yellow, green, yellow, green, then the flash is hidden. Texts of up to 20
// characters are bold.
void Game::FlashMessage(const std::string& text) {
    const bool wasEnabled = xGameEnabled;
    xGameEnabled = false;
    const bool bold = text.size() <= 20;
    const uint32_t green = static_cast<uint32_t>(RGB(0, 128, 0));
    const uint32_t yellow = static_cast<uint32_t>(RGB(255, 255, 0));
    uint32_t colour = green;
    host.showFlash(text, bold, colour);
    for (int blink = 0; blink < 6; blink++) {
        Delay(200);
        colour = colour == green ? yellow : green;
        host.showFlash(text, bold, colour);
    }
    host.hideFlash();
    xGameEnabled = wasEnabled;
}

// The position is clamped so the bubble stays inside the grid. For example, with MaxX 20 and x 18,
// left is TileW * min(19, 15) + 10. Unlike FlashMessage, play is switched on afterwards whatever
// it was before.
void Game::ShowHintBubble(int x, int y, const std::string& l1, const std::string& l2,
                          const std::string& l3) {
    xGameEnabled = false;
    const int left = TileW * std::min(x + 1, MaxX - 5) + 10;
    const int top = TileH * std::min(y - 1, MaxY - 2) + 10;
    host.showHintBubble(left, top, l1, l2, l3);
    Delay(1000);
    host.hideHintBubble();
    xGameEnabled = true;
}

// Switching on reads the lGravity text before selecting item 1, then sets it back, so the
// selection leaves GravityDir and the label as they were.
void Game::GravityClick() {
    if (GravityTag == 1) {
        GravityTag = 0;
        options.selectItem(Opt::Gravity, 0);
        GravityDir = options.text(Opt::lGravity);
    } else {
        GravityTag = 1;
        GravityDir = options.text(Opt::lGravity);
        options.selectItem(Opt::Gravity, 1);
        options.setText(Opt::lGravity, GravityDir);
    }
    host.statusStripChanged();
}

// Any value other than 1 becomes 1.
void Game::MagneticClick() {
    MagneticTag = MagneticTag == 1 ? 0 : 1;
    host.statusStripChanged();
}

void Game::DeflectionsClick() {
    DeflectionsTag = DeflectionsTag == 1 ? 0 : 1;
    host.statusStripChanged();
}

}  // namespace quellion
