// The board text: every cell field and every byte of a face survive a round
// trip, and a malformed text is refused at its line and column.
#include <gtest/gtest.h>

#include "board/BoardText.h"

namespace quellion::test {
namespace {

// Fills every field of one cell with a value at the edge of its range, so that printing and
// parsing must handle each escape and sign: a quote and a backslash in MatchText, a face byte
// above 127, a negative value, every flag set, negative lock offsets and one colour with no colour
// at all.
TEST(BoardText, EveryFieldAndEveryFaceByteReadsBack) {
    TileStyle style;
    Board board(style);
    board.MaxX = 16;
    board.MaxY = 10;
    board.Rings = 3;
    Cell& c = board.Cells[5][6];
    c.MatchText = "A\"B\\C";
    c.Face = std::string(1, static_cast<char>(169));
    c.Value = -7;
    c.Selected = c.Matched = c.Textured = c.Perimeter = c.Occupied = c.Shootable = c.Blocked = true;
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value.
    c.Expiry = 4294967295u;
    c.Heading = West;
    c.LockDX = -1;
    c.LockDY = 1;
    c.TileColor = kNoColour;
    c.BaseColor = 0x123456;
    c.FontColor = kRed;
    c.GroupId = 12;
    c.BlockColor = 9;
    // Every byte a face may hold, cards 1..52 among them, and cells beyond
    // the used rectangle.
    for (int b = 0; b < 256; b++)
        board.Cells[b % 27][20 + b / 27 % 7].Face += static_cast<char>(b);
    // The loop above puts byte b in cell [b % 27][20 + b / 27 % 7]; for example, byte 200 lands in
    // [11][20]. Bytes 0..66 share their cells with bytes 189..255, so some faces hold two bytes.
    // Cell [0][0] lies outside that block and gets only a value.
    board.Cells[0][0].Value = 3;

    // The printed text may hold only newlines and printable ASCII, so every face byte outside
    // 0x20..0x7E has to come out as an escape.
    const std::string text = PrintBoardText(board);
    for (char ch : text)
        ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch <= 0x7E)) << static_cast<int>(ch);
    Board back(style);
    TextError err;
    ASSERT_TRUE(ParseBoardText(text, back, err)) << err.describe();
    // Printing the parsed board must give back the same text, which covers every field without
    // checking each one by hand.
    EXPECT_EQ(PrintBoardText(back), text);
    const Cell& r = back.Cells[5][6];
    EXPECT_EQ(r.MatchText, c.MatchText);
    EXPECT_EQ(r.Face, c.Face);
    EXPECT_EQ(r.Expiry, c.Expiry);
    EXPECT_EQ(r.TileColor, kNoColour);
    EXPECT_EQ(r.Heading, West);
    EXPECT_EQ(back.Rings, 3);
    EXPECT_EQ(back.Cells[0][0].Value, 3);
}

// Each case gives a text, the line and column where the parser must report the fault (counting
// from 1), and a phrase its message must contain. For example, in "Board MaxX=99" the 6 characters
// of "Board " and the 5 of "MaxX=" put the bad value at column 12.
TEST(BoardText, AMalformedTextIsRefusedWhereItGoesWrong) {
    const std::string header = "Board MaxX=16 MaxY=10 Rings=2 CellWH=22 TileW=22 TileH=22\n";
    struct Case {
        std::string text;
        int line, column;
        const char* message;
    } cases[] = {
        {"Cell 1,1 Occupied\n", 1, 1, "before the Board line"},
        {"", 1, 1, "no Board line"},
        {"Board MaxX=16\n", 1, 1, "needs MaxY="},
        {"Board MaxX=99 MaxY=10 Rings=2 CellWH=22 TileW=22 TileH=22\n", 1, 12, "16..26"},
        {header + "Cell 27,1\n", 2, 6, "0..26"},
        {header + "Cell 1,1 Face=\"A\n", 2, 15, "no closing quote"},
        {header + "Cell 1,1 Face=\"\\q\"\n", 2, 16, "unknown escape"},
        {header + "Cell 1,1 Face=\"\\x4\"\n", 2, 16, "two hexadecimal"},
        {header + "Cell 1,1 Face=A\n", 2, 15, "quoted text"},
        {header + "Cell 1,1 Value=x\n", 2, 16, "bad number"},
        {header + "Cell 1,1 Value=99999999999\n", 2, 16, "bad number"},
        {header + "Cell 1,1 Occupied=1\n", 2, 10, "flag"},
        {header + "Cell 1,1 Heading=Up\n", 2, 18, "North"},
        {header + "Cell 1,1 Colour=1\n", 2, 10, "unknown cell field"},
        {header + "Cell 1,1\nCell 1,1\n", 3, 6, "twice"},
        {header + "Tile 1,1\n", 2, 1, "unknown line"},
        {header + header, 2, 1, "second Board"},
    };
    TileStyle style;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Board board(style);
        TextError err;
        // A fresh board for each case, so one case's partial parse cannot leak into the next.
        ASSERT_FALSE(ParseBoardText(c.text, board, err));
        EXPECT_EQ(err.line, c.line);
        EXPECT_EQ(err.column, c.column);
        EXPECT_NE(err.message.find(c.message), std::string::npos) << err.message;
    }
}

}  // namespace
}  // namespace quellion::test
