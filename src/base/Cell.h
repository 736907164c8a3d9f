// The cell record and the small fixed tables every part of the game shares:
// colours, headings, letter values and the card code rule.
#pragma once

#include <cstdint>
#include <string>

namespace quellion {

// 0x00BBGGRR, red in the low byte; -1 is "no colour".
using Colour = int32_t;
constexpr Colour kNoColour = -1;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kNavy = 0x00800000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kSilver = 0x00C0C0C0;
constexpr Colour kGreen = 0x00008000;

inline int RedOf(Colour c) {
    return c & 0xFF;
}
inline int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
inline int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}
inline Colour RGB(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

enum Heading : uint8_t { North = 0, South = 1, East = 2, West = 3, NoHeading = 4 };

// The column and row step of a heading; false for no heading.
inline bool HeadingStep(uint8_t heading, int& dx, int& dy) {
    static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    if (heading > West) return false;
    dx = kSteps[heading][0];
    dy = kSteps[heading][1];
    return true;
}

// Byte 169, the Block Release marker's face.
constexpr char kReleaseMarker = static_cast<char>(169);

struct Cell {
    std::string MatchText;
    std::string Face;
    int32_t Value = 0;
    bool Selected = false;
    bool Matched = false;
    bool Textured = false;
    uint32_t Expiry = 0;
    bool Perimeter = false;
    bool Occupied = false;
    bool Shootable = false;
    uint8_t Heading = NoHeading;
    int32_t LockDX = 99;
    int32_t LockDY = 99;
    Colour TileColor = 0;
    Colour BaseColor = 0;
    Colour FontColor = 0;
    int32_t GroupId = 0;
    int32_t BlockColor = 0;
    bool Blocked = false;

    bool operator==(const Cell&) const = default;
};

// Letter points; every other character from the space up to "@" is worth 1,
// anything else 0.
int LetterValue(char c);

// Card code rule: rank 1..13 (1 ace, 11 jack, 12 queen, 13 king) and suit
// 0 clubs, 1 spades, 2 hearts, 3 diamonds.
inline int CardRank(int code) {
    int r = code % 13;
    return r == 0 ? 13 : r;
}
inline int CardSuit(int code) {
    return (code % 52) / 13;
}
// The rank's face character from "A23456789TJQK".
inline char CardRankChar(int code) {
    return "A23456789TJQK"[CardRank(code) - 1];
}

// Tile roles, in the order the role rule tests them.
enum class TileRole : uint8_t { Perimeter, Selected, Matched, Target };
TileRole RoleOf(const Cell& c);
char RolePrefix(TileRole r);  // 'p', 's', 'm' or 't'

}  // namespace quellion
