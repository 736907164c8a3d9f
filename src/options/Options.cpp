// The option table and the store that holds the current value of each control.
#include "options/Options.h"

#include <algorithm>

namespace quellion {

namespace {

// Reported by value() for the size panel whose pixel size equals tileSize_. It is also the only
// colour that makes setValue choose a panel's size. Size2 has it as its default, so a fresh store
// has 22-pixel tiles.
constexpr int kGreen = 0x00008000;
// Reported by every size panel that is not the chosen one, and the default of Size1, Size3 and
// Size4. setValue treats it like any other colour that is not green.
constexpr int kSizeOff = 0x0082AAFF;

// Hint strings shared by several table entries. The table keeps only the pointer, so editing one
// of these changes the hint of every entry that names it.
const char* kSettingsHint = "New targets are periodically added to the game field";
const char* kAttractorHint =
    "Special gravitation attractor may be deposited to attract letters towards it";
const char* kDropHint = "You can drop a target onto the playing field";

using K = OptionKind;

// Radio groups.
enum { gNone = 0, gMathType = 1, gCardType, gJQK, gAce, gAceRun, gBlockMatch, gBlockLook };

// Builds the option table once, on the first call, as a function-local static. Every static lookup
// and every Options object therefore share one vector for the life of the program, and pointers
// into it stay valid. Each entry's position must equal its Opt value, because entry() and value()
// index the table by that number, and LoadOptions and SaveOptions walk it in this order.
const std::vector<OptionSpec>& buildTable() {
    // Designated initializers must follow OptionSpec's field order. Omitted fields take the
    // struct's defaults: empty caption and hint, value, range and group 0, and visible. Format's
    // default of -1 means no item is selected. Each size panel keeps its pixel size in both
    // minValue and maxValue and its colour in defaultValue. Every spin and slider needs minValue
    // no greater than maxValue, as std::clamp requires.
    static const std::vector<OptionSpec> t = {
        {.id = Opt::AutoMatch,
         .name = "AutoMatch",
         .kind = K::Check,
         .caption = "Automatic Quellion",
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::RandomAdditions,
         .name = "RandomAdditions",
         .kind = K::Check,
         .caption = "Randomly Dropped Targets",
         .hint = kSettingsHint,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::PerimeterMorphing,
         .name = "PerimeterMorphing",
         .kind = K::Check,
         .caption = "Perimeter Morphing",
         .hint = kSettingsHint,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::Timer,
         .name = "Timer",
         .kind = K::Check,
         .caption = "Time Limit",
         .hint = kAttractorHint,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::MoveSingles,
         .name = "MoveSingles",
         .kind = K::Check,
         .caption = "Isolated Tiles Gravitate",
         .hint = kAttractorHint,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::Format,
         .name = "Format",
         .kind = K::Combo,
         .caption = "Initial Level:",
         .defaultValue = -1,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::minAccept,
         .name = "minAccept",
         .kind = K::Spin,
         .caption = "Minimum  Size for Automatic Quellion:",
         .defaultValue = 4,
         .minValue = 3,
         .maxValue = 8,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::nRings,
         .name = "nRings",
         .kind = K::Spin,
         .caption = "Perimeter Ring Depth:",
         .defaultValue = 2,
         .minValue = 1,
         .maxValue = 3,
         .tab = "Settings",
         .box = "gSettings"},
        {.id = Opt::MatchLR,
         .name = "MatchLR",
         .kind = K::Check,
         .caption = "Left to Right",
         .defaultValue = 1,
         .tab = "Settings",
         .box = "gMatch"},
        {.id = Opt::MatchRL,
         .name = "MatchRL",
         .kind = K::Check,
         .caption = "Right to Left",
         .tab = "Settings",
         .box = "gMatch"},
        {.id = Opt::MatchDown,
         .name = "MatchDown",
         .kind = K::Check,
         .caption = "Downwards",
         .defaultValue = 1,
         .tab = "Settings",
         .box = "gMatch"},
        {.id = Opt::MatchUp,
         .name = "MatchUp",
         .kind = K::Check,
         .caption = "Upwards",
         .tab = "Settings",
         .box = "gMatch"},
        {.id = Opt::MatchDiag,
         .name = "MatchDiag",
         .kind = K::Check,
         .caption = "Diagonally",
         .tab = "Settings",
         .box = "gMatch"},
        {.id = Opt::tbSound,
         .name = "tbSound",
         .kind = K::Slider,
         .caption = "Music Volume:",
         .defaultValue = 8,
         .minValue = 1,
         .maxValue = 15,
         .tab = "Settings",
         .box = "gSound"},
        {.id = Opt::SoundEffects,
         .name = "SoundEffects",
         .kind = K::Check,
         .caption = "Sound Effects",
         .hint = "Short sounds for shots, matches, a won level and the end of time",
         .defaultValue = 1,
         .tab = "Settings",
         .box = "gEffects",
         .section = "Sound"},
        {.id = Opt::tbEffects,
         .name = "tbEffects",
         .kind = K::Slider,
         .caption = "Effects Volume:",
         .hint = "How loud the sound effects play, over the music",
         .defaultValue = 8,
         .minValue = 1,
         .maxValue = 15,
         .tab = "Settings",
         .box = "gEffects",
         .section = "Sound"},
        {.id = Opt::Gravity,
         .name = "Gravity",
         .kind = K::Combo,
         .caption = "Gravity Effects:",
         .hint = "Turn gravity affects on or off",
         .tab = "Settings",
         .box = "gGravity"},
        {.id = Opt::lGravity,
         .name = "lGravity",
         .kind = K::Edit,
         .caption = "Center of Gravity:",
         .tab = "Settings",
         .box = "gGravity"},
        {.id = Opt::FullGravity,
         .name = "FullGravity",
         .kind = K::Check,
         .caption = "Full Gravity",
         .tab = "Settings",
         .box = "gGravity"},
        {.id = Opt::MarkTarget,
         .name = "MarkTarget",
         .kind = K::Check,
         .caption = "Mark Target Hot Spot",
         .tab = "Settings"},
        {.id = Opt::ShowShot,
         .name = "ShowShot",
         .kind = K::Check,
         .caption = "Show the Shot",
         .hint = "Aiming shows where the tile comes to rest, what it matches and its points",
         .defaultValue = 1,
         .tab = "Settings",
         .section = "Play"},
        {.id = Opt::Size1,
         .name = "Size1",
         .kind = K::Colour,
         .caption = "Tile Size:",
         .defaultValue = kSizeOff,
         .minValue = 18,
         .maxValue = 18,
         .key = "Size1",
         .tab = "Settings"},
        {.id = Opt::Size2,
         .name = "Size2",
         .kind = K::Colour,
         .defaultValue = kGreen,
         .minValue = 22,
         .maxValue = 22,
         .key = "Size2",
         .tab = "Settings"},
        {.id = Opt::Size3,
         .name = "Size3",
         .kind = K::Colour,
         .defaultValue = kSizeOff,
         .minValue = 24,
         .maxValue = 24,
         .key = "Size3",
         .tab = "Settings"},
        {.id = Opt::Size4,
         .name = "Size4",
         .kind = K::Colour,
         .defaultValue = kSizeOff,
         .minValue = 26,
         .maxValue = 26,
         .key = "Size4",
         .tab = "Settings"},
        {.id = Opt::PermitTargets,
         .name = "PermitTargets",
         .kind = K::Check,
         .caption = "May Place Letter Targets",
         .hint = kDropHint,
         .tab = "Words"},
        {.id = Opt::Wild,
         .name = "Wild",
         .kind = K::Check,
         .caption = "Wild Cards Available",
         .hint = kDropHint,
         .tab = "Words",
         .visible = false},
        {.id = Opt::MaxNumber,
         .name = "MaxNumber",
         .kind = K::Spin,
         .caption = "Highest Number:",
         .defaultValue = 30,
         .minValue = 10,
         .maxValue = 99,
         .tab = "Math"},
        {.id = Opt::Add,
         .name = "Add",
         .kind = K::Check,
         .caption = "Addition",
         .defaultValue = 1,
         .tab = "Math",
         .box = "Operations"},
        {.id = Opt::Subtract,
         .name = "Subtract",
         .kind = K::Check,
         .caption = "Subtraction",
         .defaultValue = 1,
         .tab = "Math",
         .box = "Operations"},
        {.id = Opt::Multiply,
         .name = "Multiply",
         .kind = K::Check,
         .caption = "Multiplication",
         .defaultValue = 1,
         .tab = "Math",
         .box = "Operations"},
        {.id = Opt::Divide,
         .name = "Divide",
         .kind = K::Check,
         .caption = "Division",
         .defaultValue = 1,
         .tab = "Math",
         .box = "Operations"},
        {.id = Opt::MathEquations,
         .name = "MathEquations",
         .kind = K::Radio,
         .caption = "Make Equations",
         .hint = "Make an arithmetic equation from 3 adjacent numbers ",
         .defaultValue = 1,
         .group = gMathType,
         .tab = "Math",
         .box = "gMathType"},
        {.id = Opt::MathAddItUp,
         .name = "MathAddItUp",
         .kind = K::Radio,
         .caption = "Add It Up  -  Target:",
         .hint = "Remove 2 or more adjacent numbers that form the target value",
         .group = gMathType,
         .tab = "Math",
         .box = "gMathType"},
        {.id = Opt::MathTarget,
         .name = "MathTarget",
         .kind = K::Spin,
         .defaultValue = 15,
         .minValue = 10,
         .maxValue = 30,
         .tab = "Math",
         .box = "gMathType"},
        {.id = Opt::VariableTarget,
         .name = "VariableTarget",
         .kind = K::Check,
         .caption = "Variable Target",
         .hint = "Target of additions will be varied",
         .tab = "Math",
         .box = "gMathType"},
        {.id = Opt::Rummy,
         .name = "Rummy",
         .kind = K::Radio,
         .caption = "Rummy",
         .hint = "Make an arithmetic equation from 3 adjacent numbers ",
         .defaultValue = 1,
         .group = gCardType,
         .tab = "Cards",
         .box = "gCardType"},
        {.id = Opt::CardMath,
         .name = "CardMath",
         .kind = K::Radio,
         .caption = "Math -  Target:",
         .hint = "Remove 2 ro more adjacent numbers that add up to the target value",
         .group = gCardType,
         .tab = "Cards",
         .box = "gCardType"},
        {.id = Opt::CardTarget,
         .name = "CardTarget",
         .kind = K::Spin,
         .defaultValue = 15,
         .minValue = 10,
         .maxValue = 20,
         .tab = "Cards",
         .box = "gCardType"},
        {.id = Opt::CardVariableTarget,
         .name = "CardVariableTarget",
         .kind = K::Check,
         .caption = "Variable Target",
         .hint = "Target of additions will be vary ",
         .tab = "Cards",
         .box = "gCardType"},
        {.id = Opt::RunsAnySuit,
         .name = "RunsAnySuit",
         .kind = K::Check,
         .caption = "Runs can be of any suit",
         .defaultValue = 1,
         .tab = "Cards"},
        {.id = Opt::JQK101112,
         .name = "JQK101112",
         .kind = K::Radio,
         .caption = "Jack, Queen, King are worth 11, 12, 13 points",
         .defaultValue = 1,
         .group = gJQK,
         .tab = "Cards",
         .box = "gJQK"},
        {.id = Opt::JQK15,
         .name = "JQK15",
         .kind = K::Radio,
         .caption = "Jack, Queen, King are each worth 15 points",
         .group = gJQK,
         .tab = "Cards",
         .box = "gJQK"},
        {.id = Opt::jqk10,
         .name = "jqk10",
         .kind = K::Radio,
         .caption = "Jack, Queen, King are each worth 10 points",
         .group = gJQK,
         .tab = "Cards",
         .box = "gJQK"},
        {.id = Opt::Ace1,
         .name = "Ace1",
         .kind = K::Radio,
         .caption = "Ace is worth 1 point",
         .defaultValue = 1,
         .group = gAce,
         .tab = "Cards",
         .box = "gAce"},
        {.id = Opt::Ace14,
         .name = "Ace14",
         .kind = K::Radio,
         .caption = "Ace is worth 14 points",
         .group = gAce,
         .tab = "Cards",
         .box = "gAce"},
        {.id = Opt::Ace15,
         .name = "Ace15",
         .kind = K::Radio,
         .caption = "Ace is worth 15 points",
         .group = gAce,
         .tab = "Cards",
         .box = "gAce"},
        {.id = Opt::AceLo,
         .name = "AceLo",
         .kind = K::Radio,
         .caption = "Ace is low in a run",
         .defaultValue = 1,
         .group = gAceRun,
         .tab = "Cards",
         .box = "gAceRun"},
        {.id = Opt::AceHi,
         .name = "AceHi",
         .kind = K::Radio,
         .caption = "Ace is high in a run",
         .group = gAceRun,
         .tab = "Cards",
         .box = "gAceRun"},
        {.id = Opt::MinCards,
         .name = "MinCards",
         .kind = K::Spin,
         .caption = "Minimum Cards in a Run:",
         .defaultValue = 3,
         .minValue = 2,
         .maxValue = 4,
         .tab = "Cards",
         .visible = false},
        {.id = Opt::Decks,
         .name = "Decks",
         .kind = K::Spin,
         .caption = "Number of Decks:",
         .defaultValue = 2,
         .minValue = 2,
         .maxValue = 5,
         .tab = "Cards",
         .visible = false},
        {.id = Opt::MinBlocks,
         .name = "MinBlocks",
         .kind = K::Spin,
         .caption = "Minimum Blocks to Match:",
         .defaultValue = 3,
         .minValue = 2,
         .maxValue = 5,
         .tab = "Blocks"},
        {.id = Opt::SerialBlocks,
         .name = "SerialBlocks",
         .kind = K::Radio,
         .caption = "In a line",
         .group = gBlockMatch,
         .tab = "Blocks",
         .box = "gBlockMatch"},
        {.id = Opt::AdjacentBlocks,
         .name = "AdjacentBlocks",
         .kind = K::Radio,
         .caption = "Adjacent",
         .group = gBlockMatch,
         .tab = "Blocks",
         .box = "gBlockMatch"},
        {.id = Opt::Colors,
         .name = "Colors",
         .kind = K::Spin,
         .caption = "Number of Different Colored Blocks:",
         .defaultValue = 3,
         .minValue = 3,
         .maxValue = 9,
         .tab = "Blocks"},
        {.id = Opt::BlockSolid,
         .name = "BlockSolid",
         .kind = K::Radio,
         .caption = "Use Solid Colors",
         .defaultValue = 1,
         .group = gBlockLook,
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor1,
         .name = "BlockColor1",
         .kind = K::Colour,
         .caption = "(Click on a block to change its color)",
         .defaultValue = 0x00FF0000,
         .key = "Block1Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor2,
         .name = "BlockColor2",
         .kind = K::Colour,
         .defaultValue = 0x000000FF,
         .key = "Block2Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor3,
         .name = "BlockColor3",
         .kind = K::Colour,
         .defaultValue = 0x0000FF00,
         .key = "Block3Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor4,
         .name = "BlockColor4",
         .kind = K::Colour,
         .defaultValue = 0x0000FFFF,
         .key = "Block4Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor5,
         .name = "BlockColor5",
         .kind = K::Colour,
         .defaultValue = 0x00800080,
         .key = "Block5Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor6,
         .name = "BlockColor6",
         .kind = K::Colour,
         .defaultValue = 0x00808000,
         .key = "Block6Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor7,
         .name = "BlockColor7",
         .kind = K::Colour,
         .defaultValue = 0x00000000,
         .key = "Block7Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor8,
         .name = "BlockColor8",
         .kind = K::Colour,
         .defaultValue = 0x00FFFFFF,
         .key = "Block8Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockColor9,
         .name = "BlockColor9",
         .kind = K::Colour,
         .defaultValue = 0x00808080,
         .key = "Block9Color",
         .tab = "Blocks",
         .box = "gBlockLook"},
        {.id = Opt::BlockImage,
         .name = "BlockImage",
         .kind = K::Radio,
         .caption = "Use Images",
         .group = gBlockLook,
         .tab = "Blocks",
         .box = "gBlockLook"},
    };
    // Returned by reference; the vector is const and never changes after it is built.
    return t;
}

// Item list of every option other than the two combo boxes. It is a shared static, so items() can
// return a reference for all of them.
const std::vector<std::string> kNoItems;
// Index 0 is "Off" and index 1 is "On"; reset selects index 0 by this position.
const std::vector<std::string> kGravityItems = {"Off", "On"};

}  // namespace

// Layout names of the Format box. A name's position is the item index that setText stores, so
// "Random" is 0, "Box" is 9 and "A" is 21. Reordering the list changes the index a stored name
// maps to.
const std::vector<std::string>& FormatNames() {
    static const std::vector<std::string> names = {"Random",
                                                   "Corners",
                                                   "Scattered 4",
                                                   "Scattered 5",
                                                   "Center",
                                                   "Scattered 6",
                                                   "Scattered 7",
                                                   "Scattered 8",
                                                   "Small Square",
                                                   "Box",
                                                   "Ring",
                                                   "Diamond",
                                                   "Extended Corners",
                                                   "Mid Point",
                                                   "Center Point",
                                                   "Random Line",
                                                   "Scattered 10",
                                                   "Quad Corners",
                                                   "Cross",
                                                   "Pyramid Outline",
                                                   "X-Cross",
                                                   "A",
                                                   "B",
                                                   "C",
                                                   "D",
                                                   "E",
                                                   "F",
                                                   "G",
                                                   "H",
                                                   "I",
                                                   "J",
                                                   "K",
                                                   "L",
                                                   "M",
                                                   "N",
                                                   "O",
                                                   "P",
                                                   "Q",
                                                   "R",
                                                   "S",
                                                   "T",
                                                   "U",
                                                   "V",
                                                   "W",
                                                   "X",
                                                   "Y",
                                                   "Z",
                                                   "Large Square",
                                                   "Large Box",
                                                   "Rings",
                                                   "Pyramid",
                                                   "Random Mess",
                                                   "Bigger Mess",
                                                   "Biggest Mess",
                                                   "Cells",
                                                   "Almost Full"};
    return names;
}

// The same vector that buildTable() returns; the settings code walks it to load and save every
// control.
const std::vector<OptionSpec>& Options::table() {
    return buildTable();
}

// Indexes by the enum value with no bounds check, so id must be below Opt::Count_. A result of
// Opt::Count_ from find() must be tested before it reaches here.
const OptionSpec& Options::entry(Opt id) {
    return buildTable()[static_cast<size_t>(id)];
}

// Linear scan that compares the whole component name, case-sensitively. find("jqk10") gives
// Opt::jqk10, while find("JQK10") gives Opt::Count_.
Opt Options::find(const std::string& name) {
    for (const auto& s : buildTable())
        if (name == s.name) return s.id;
    // Count_ is one past the last real id, so it cannot be mistaken for a table entry.
    return Opt::Count_;
}

// Only Format and Gravity have fixed item lists. Every other id gets the empty list, so selectItem
// on it always takes the out-of-range path.
const std::vector<std::string>& Options::items(Opt id) {
    if (id == Opt::Format) return FormatNames();
    if (id == Opt::Gravity) return kGravityItems;
    return kNoItems;
}

// specs_ caches the table's data pointer so that value() can reach a spec without calling
// buildTable(). reset() then sizes and fills every per-option vector; no accessor may run before
// it does.
Options::Options() : specs_(buildTable().data()) {
    reset();
}

// Order matters here. The vectors are sized before any setValue or setChecked call writes into
// them, and tileSize_ is cleared before the default loop so that only a panel whose default is
// green chooses a size.
void Options::reset() {
    const auto& t = table();
    // One slot per table entry, indexed by Opt value. All checks, radios and item indices read 0
    // until the loop below writes the defaults.
    values_.assign(t.size(), 0);
    // Texts start empty; only setText and selectItem fill them.
    texts_.assign(t.size(), std::string());
    // Every control starts enabled; the lines after the loop switch off the fixed exceptions.
    enabled_.assign(t.size(), true);
    tileSize_ = 0;
    // Defaults go through setValue, not setChecked, so radio groups are not cleared here and each
    // button takes exactly its table value. Spins and sliders are clamped, and Format gets -1. The
    // size panels run in table order: Size1 (off) leaves 0, Size2 (green) sets 22, and Size3 and
    // Size4 (off) leave 22 because neither is the chosen size.
    for (const auto& s : t)
        setValue(s.id, s.defaultValue);
    // "Off" is the gravity box's built-in choice; the layout box starts empty.
    selectItem(Opt::Gravity, 0);
    // Only the enabled flags change. Add, Subtract, Multiply and Divide stay checked from their
    // defaults, and AceLo stays selected.
    for (Opt o : {Opt::Add, Opt::Subtract, Opt::Multiply, Opt::Divide, Opt::AceLo, Opt::AceHi})
        enabled_[idx(o)] = false;
    // Setting the default radio again through setChecked runs its enable logic. With MathAddItUp
    // unchecked, this disables MathTarget and VariableTarget, which the loop's plain setValue
    // calls do not do.
    setChecked(Opt::MathEquations, true);
    // Likewise disables CardTarget and CardVariableTarget, since CardMath is unchecked.
    setChecked(Opt::Rummy, true);
}

// Stores 1 or 0 in the option's value slot, for check boxes and radio buttons alike.
void Options::setChecked(Opt id, bool on) {
    const OptionSpec& s = entry(id);
    // Only turning a radio on touches its group. Turning one off clears just that button and can
    // leave its group with nothing selected.
    if (s.kind == OptionKind::Radio && on) {
        // The scan also clears the chosen button, which is set again just below. Radios are
        // matched by group number alone, so two radio groups must never share a number; check
        // boxes are skipped whatever their group field holds.
        for (const auto& o : table())
            if (o.kind == OptionKind::Radio && o.group == s.group) values_[idx(o.id)] = 0;
    }
    values_[idx(id)] = on ? 1 : 0;
    // Selecting a type radio runs its click handler, which enables the target
    // spin and the variable-target box exactly for the arithmetic choice.
    if (id == Opt::MathEquations || id == Opt::MathAddItUp) {
        // Read after the store above, so it reflects the new state. setChecked(MathAddItUp, true)
        // clears MathEquations, sets MathAddItUp and enables both controls, while
        // setChecked(MathEquations, true) disables them.
        bool add = checked(Opt::MathAddItUp);
        enabled_[idx(Opt::MathTarget)] = add;
        enabled_[idx(Opt::VariableTarget)] = add;
    }
    // The card type radios follow the same rule: CardTarget and CardVariableTarget are enabled
    // only while CardMath is selected.
    if (id == Opt::Rummy || id == Opt::CardMath) {
        bool math = checked(Opt::CardMath);
        enabled_[idx(Opt::CardTarget)] = math;
        enabled_[idx(Opt::CardVariableTarget)] = math;
    }
}

namespace {
// The four size panels are not kept in values_. Their slots stay 0, and value() and setValue() map
// them onto tileSize_ instead.
bool IsSizePanel(Opt id) {
    return id == Opt::Size1 || id == Opt::Size2 || id == Opt::Size3 || id == Opt::Size4;
}
}  // namespace

// For size panels, with tileSize_ at 22, Size2 reads kGreen and Size1, Size3 and Size4 read
// kSizeOff; with tileSize_ at 0, every panel reads off.
int Options::value(Opt id) const {
    // Read on every line the game evaluates: the table is at hand.
    const OptionSpec& s = specs_[idx(id)];
    // A size panel shows green when its size is the chosen one.
    if (IsSizePanel(id)) return tileSize_ == s.minValue ? kGreen : kSizeOff;
    // Other kinds come back as stored: 0 or 1 for check boxes and radios, an item index or -1 for
    // combos, and the raw colour for block panels.
    int v = values_[idx(id)];
    if (s.kind == OptionKind::Spin || s.kind == OptionKind::Slider)
        v = std::clamp(v, s.minValue, s.maxValue);
    return v;
}

// Writes follow the same kind rules as reads. Colour panels other than the size panels store any
// int unchanged.
void Options::setValue(Opt id, int v) {
    const OptionSpec& s = entry(id);
    // With tileSize_ at 22, setValue(Size4, kGreen) makes it 26, so Size2 now reads off without
    // being written. setValue(Size1, kSizeOff) then leaves 26, and setValue(Size4, kSizeOff) drops
    // it to 0. When LoadOptions reads the four panels in table order, the last green one wins.
    if (IsSizePanel(id)) {
        // Painting a panel green chooses its size; painting the chosen one
        // any other colour leaves no size chosen.
        if (v == kGreen)
            tileSize_ = s.minValue;
        else if (tileSize_ == s.minValue)
            tileSize_ = 0;
        // Returning here keeps the panel's values_ slot at 0.
        return;
    }
    // Clamped on write as well as on read: setValue(minAccept, 12) stores 8, and setValue(nRings,
    // 4) stores 3.
    if (s.kind == OptionKind::Spin || s.kind == OptionKind::Slider)
        v = std::clamp(v, s.minValue, s.maxValue);
    values_[idx(id)] = v;
}

// The text is kept even when it matches no item, so text() can be non-empty while itemIndex() is
// -1. Edit boxes keep only the text and leave their value slot alone.
void Options::setText(Opt id, const std::string& t) {
    texts_[idx(id)] = t;
    if (entry(id).kind == OptionKind::Combo) {
        const auto& it = items(id);
        // Exact, case-sensitive match against the item list. setText(Gravity, "On") gives index 1,
        // "on" gives -1, and setText(Format, "Box") gives 9.
        auto pos = std::find(it.begin(), it.end(), t);
        values_[idx(id)] = pos == it.end() ? -1 : static_cast<int>(pos - it.begin());
    }
}

// The inverse of setText for combo boxes: one index sets both the value slot and the shown text
// from items().
void Options::selectItem(Opt id, int index) {
    const auto& it = items(id);
    // Negative indices and indices past the end, including any index for an option without items,
    // clear the selection. For example, selectItem(Gravity, 2) leaves -1 and empty text.
    if (index < 0 || index >= static_cast<int>(it.size())) {
        values_[idx(id)] = -1;
        texts_[idx(id)].clear();
        return;
    }
    values_[idx(id)] = index;
    // The text is taken from the list, so text() and itemIndex() agree after this call. reset
    // relies on this to show "Off" in the gravity box.
    texts_[idx(id)] = it[static_cast<size_t>(index)];
}

}  // namespace quellion
