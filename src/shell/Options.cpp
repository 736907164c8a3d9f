// The option table and the store that holds the current value of each control.
#include "shell/Options.h"

#include <algorithm>

namespace quellion {

namespace {

// Size2 starts with this value and the other three Size swatches start with kSizeOff, so exactly
// one size swatch starts with a different value.
constexpr int kGreen = 0x00008000;
constexpr int kSizeOff = 0x0082AAFF;

// These hint texts are shared. kSettingsHint is used by two Settings checks, kAttractorHint by two
// others and kDropHint by both Words checks.
const char* kSettingsHint = "New targets are periodically added to the game field";
const char* kAttractorHint =
    "Special gravitation attractor may be deposited to attract letters towards it";
const char* kDropHint = "You can drop a target onto the playing field";

using K = OptionKind;

// Radio groups.
enum { gNone = 0, gMathType = 1, gCardType, gJQK, gAce, gAceRun, gBlockMatch, gBlockLook };

// The table is built once, on the first call, into a function-local static, and every later call
// returns the same vector. entry() indexes it by the Opt value, so entries must keep the order of
// the Opt enumerators. Positionally, each entry holds id, name, kind, label, hint, defaultValue,
// minValue, maxValue, group and three strings. For example, nRings defaults to 2 within 1..3.
// Format's default of -1 is the same "no item" value that selectItem and setText use.
const std::vector<OptionSpec>& buildTable() {
    static const std::vector<OptionSpec> t = {
        {Opt::AutoMatch, "AutoMatch", K::Check, "Automatic Quellion", "", 0, 0, 0, 0, "",
         "Settings", "gSettings"},
        {Opt::RandomAdditions, "RandomAdditions", K::Check, "Randomly Dropped Targets",
         kSettingsHint, 0, 0, 0, 0, "", "Settings", "gSettings"},
        {Opt::PerimeterMorphing, "PerimeterMorphing", K::Check, "Perimeter Morphing", kSettingsHint,
         0, 0, 0, 0, "", "Settings", "gSettings"},
        {Opt::Timer, "Timer", K::Check, "Time Limit", kAttractorHint, 0, 0, 0, 0, "", "Settings",
         "gSettings"},
        {Opt::MoveSingles, "MoveSingles", K::Check, "Isolated Tiles Gravitate", kAttractorHint, 0,
         0, 0, 0, "", "Settings", "gSettings"},
        {Opt::Format, "Format", K::Combo, "Initial Level:", "", -1, 0, 0, 0, "", "Settings",
         "gSettings"},
        {Opt::minAccept, "minAccept", K::Spin, "Minimum  Size for Automatic Quellion:", "", 4, 3, 8,
         0, "", "Settings", "gSettings"},
        {Opt::nRings, "nRings", K::Spin, "Perimeter Ring Depth:", "", 2, 1, 3, 0, "", "Settings",
         "gSettings"},
        {Opt::MatchLR, "MatchLR", K::Check, "Left to Right", "", 1, 0, 0, 0, "", "Settings",
         "gMatch"},
        {Opt::MatchRL, "MatchRL", K::Check, "Right to Left", "", 0, 0, 0, 0, "", "Settings",
         "gMatch"},
        {Opt::MatchDown, "MatchDown", K::Check, "Downwards", "", 1, 0, 0, 0, "", "Settings",
         "gMatch"},
        {Opt::MatchUp, "MatchUp", K::Check, "Upwards", "", 0, 0, 0, 0, "", "Settings", "gMatch"},
        {Opt::MatchDiag, "MatchDiag", K::Check, "Diagonally", "", 0, 0, 0, 0, "", "Settings",
         "gMatch"},
        {Opt::tbSound, "tbSound", K::Slider, "Music Volume:", "", 8, 1, 15, 0, "", "Settings", ""},
        {Opt::Gravity, "Gravity", K::Combo, "Gravity Effects:", "Turn gravity affects on or off", 0,
         0, 0, 0, "", "Settings", ""},
        {Opt::lGravity, "lGravity", K::Edit, "Center of Gravity:", "", 0, 0, 0, 0, "", "Settings",
         ""},
        {Opt::FullGravity, "FullGravity", K::Check, "Full Gravity", "", 0, 0, 0, 0, "", "Settings",
         ""},
        {Opt::MarkTarget, "MarkTarget", K::Check, "Mark Target Hot Spot", "", 0, 0, 0, 0, "",
         "Settings", ""},
        {Opt::Size1, "Size1", K::Colour, "Tile Size:", "", kSizeOff, 18, 18, 0, "Size1", "Settings",
         ""},
        {Opt::Size2, "Size2", K::Colour, "", "", kGreen, 22, 22, 0, "Size2", "Settings", ""},
        {Opt::Size3, "Size3", K::Colour, "", "", kSizeOff, 24, 24, 0, "Size3", "Settings", ""},
        {Opt::Size4, "Size4", K::Colour, "", "", kSizeOff, 26, 26, 0, "Size4", "Settings", ""},
        {Opt::PermitTargets, "PermitTargets", K::Check, "May Place Letter Targets", kDropHint, 0, 0,
         0, 0, "", "Words", ""},
        {Opt::Wild, "Wild", K::Check, "Wild Cards Available", kDropHint, 0, 0, 0, 0, "", "Words",
         ""},
        {Opt::MaxNumber, "MaxNumber", K::Spin, "Highest Number:", "", 30, 10, 99, 0, "", "Math",
         ""},
        {Opt::Add, "Add", K::Check, "Addition", "", 1, 0, 0, 0, "", "Math", "Operations"},
        {Opt::Subtract, "Subtract", K::Check, "Subtraction", "", 1, 0, 0, 0, "", "Math",
         "Operations"},
        {Opt::Multiply, "Multiply", K::Check, "Multiplication", "", 1, 0, 0, 0, "", "Math",
         "Operations"},
        {Opt::Divide, "Divide", K::Check, "Division", "", 1, 0, 0, 0, "", "Math", "Operations"},
        {Opt::MathEquations, "MathEquations", K::Radio, "Make Equations",
         "Make an arithmetic equation from 3 adjacent numbers ", 1, 0, 0, gMathType, "", "Math",
         ""},
        {Opt::MathAddItUp, "MathAddItUp", K::Radio,
         "Add It Up  -  Target:", "Remove 2 or more adjacent numbers that form the target value", 0,
         0, 0, gMathType, "", "Math", ""},
        {Opt::MathTarget, "MathTarget", K::Spin, "", "", 15, 10, 30, 0, "", "Math", ""},
        {Opt::VariableTarget, "VariableTarget", K::Check, "Variable Target",
         "Target of additions will be varied", 0, 0, 0, 0, "", "Math", ""},
        {Opt::Rummy, "Rummy", K::Radio, "Rummy",
         "Make an arithmetic equation from 3 adjacent numbers ", 1, 0, 0, gCardType, "", "Cards",
         ""},
        {Opt::CardMath, "CardMath", K::Radio,
         "Math -  Target:", "Remove 2 ro more adjacent numbers that add up to the target value", 0,
         0, 0, gCardType, "", "Cards", ""},
        {Opt::CardTarget, "CardTarget", K::Spin, "", "", 15, 10, 20, 0, "", "Cards", ""},
        {Opt::CardVariableTarget, "CardVariableTarget", K::Check, "Variable Target",
         "Target of additions will be vary ", 0, 0, 0, 0, "", "Cards", ""},
        {Opt::RunsAnySuit, "RunsAnySuit", K::Check, "Runs can be of any suit", "", 1, 0, 0, 0, "",
         "Cards", ""},
        {Opt::JQK101112, "JQK101112", K::Radio, "Jack, Queen, King are worth 11, 12, 13 points", "",
         1, 0, 0, gJQK, "", "Cards", ""},
        {Opt::JQK15, "JQK15", K::Radio, "Jack, Queen, King are each worth 15 points", "", 0, 0, 0,
         gJQK, "", "Cards", ""},
        {Opt::jqk10, "jqk10", K::Radio, "Jack, Queen, King are each worth 10 points", "", 0, 0, 0,
         gJQK, "", "Cards", ""},
        {Opt::Ace1, "Ace1", K::Radio, "Ace is worth 1 point", "", 1, 0, 0, gAce, "", "Cards", ""},
        {Opt::Ace14, "Ace14", K::Radio, "Ace is worth 14 points", "", 0, 0, 0, gAce, "", "Cards",
         ""},
        {Opt::Ace15, "Ace15", K::Radio, "Ace is worth 15 points", "", 0, 0, 0, gAce, "", "Cards",
         ""},
        {Opt::AceLo, "AceLo", K::Radio, "Ace is low in a run", "", 1, 0, 0, gAceRun, "", "Cards",
         ""},
        {Opt::AceHi, "AceHi", K::Radio, "Ace is high in a run", "", 0, 0, 0, gAceRun, "", "Cards",
         ""},
        {Opt::MinCards, "MinCards", K::Spin, "Minimum Cards in a Run:", "", 3, 2, 4, 0, "", "Cards",
         ""},
        {Opt::Decks, "Decks", K::Spin, "Number of Decks:", "", 2, 2, 5, 0, "", "Cards", ""},
        {Opt::MinBlocks, "MinBlocks", K::Spin, "Minimum Blocks to Match:", "", 3, 2, 5, 0, "",
         "Blocks", ""},
        {Opt::SerialBlocks, "SerialBlocks", K::Radio, "In a line", "", 0, 0, 0, gBlockMatch, "",
         "Blocks", ""},
        {Opt::AdjacentBlocks, "AdjacentBlocks", K::Radio, "Adjacent", "", 0, 0, 0, gBlockMatch, "",
         "Blocks", ""},
        {Opt::Colors, "Colors", K::Spin, "Number of Different Colored Blocks:", "", 3, 3, 9, 0, "",
         "Blocks", ""},
        {Opt::BlockSolid, "BlockSolid", K::Radio, "Use Solid Colors", "", 1, 0, 0, gBlockLook, "",
         "Blocks", ""},
        {Opt::BlockColor1, "BlockColor1", K::Colour, "(Click on a block to change its color)", "",
         0x00FF0000, 0, 0, 0, "Block1Color", "Blocks", ""},
        {Opt::BlockColor2, "BlockColor2", K::Colour, "", "", 0x000000FF, 0, 0, 0, "Block2Color",
         "Blocks", ""},
        {Opt::BlockColor3, "BlockColor3", K::Colour, "", "", 0x0000FF00, 0, 0, 0, "Block3Color",
         "Blocks", ""},
        {Opt::BlockColor4, "BlockColor4", K::Colour, "", "", 0x0000FFFF, 0, 0, 0, "Block4Color",
         "Blocks", ""},
        {Opt::BlockColor5, "BlockColor5", K::Colour, "", "", 0x00800080, 0, 0, 0, "Block5Color",
         "Blocks", ""},
        {Opt::BlockColor6, "BlockColor6", K::Colour, "", "", 0x00808000, 0, 0, 0, "Block6Color",
         "Blocks", ""},
        {Opt::BlockColor7, "BlockColor7", K::Colour, "", "", 0x00000000, 0, 0, 0, "Block7Color",
         "Blocks", ""},
        {Opt::BlockColor8, "BlockColor8", K::Colour, "", "", 0x00FFFFFF, 0, 0, 0, "Block8Color",
         "Blocks", ""},
        {Opt::BlockColor9, "BlockColor9", K::Colour, "", "", 0x00808080, 0, 0, 0, "Block9Color",
         "Blocks", ""},
        {Opt::BlockImage, "BlockImage", K::Radio, "Use Images", "", 0, 0, 0, gBlockLook, "",
         "Blocks", ""},
    };
    return t;
}

// items() returns lists by reference, so these lists live at namespace scope. kNoItems is the
// answer for every control without a list.
const std::vector<std::string> kNoItems;
const std::vector<std::string> kGravityItems = {"Off", "On"};

}  // namespace

// A name's position here is the Format combo's value. setText maps "Center" to 4, and the 56 names
// make 0..55 the valid indexes, so selectItem(Format, 56) gives -1.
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

// Every caller shares the single static table built by buildTable.
const std::vector<OptionSpec>& Options::table() {
    return buildTable();
}

// Direct indexing with no search. The id must be a real option, never Opt::Count_, and the table's
// order must match the enum's.
const OptionSpec& Options::entry(Opt id) {
    return buildTable()[static_cast<size_t>(id)];
}

// Linear search by exact, case-sensitive name. Opt::Count_ is the not-found answer, for example
// for "Size5". Callers must test for it before passing the result to entry(), value() or any
// setter.
Opt Options::find(const std::string& name) {
    for (const auto& s : buildTable())
        if (name == s.name) return s.id;
    return Opt::Count_;
}

// Format and Gravity are the only Combo entries, and they are the only options with lists. For
// every other option selectItem always clears the value to -1.
const std::vector<std::string>& Options::items(Opt id) {
    if (id == Opt::Format) return FormatNames();
    if (id == Opt::Gravity) return kGravityItems;
    return kNoItems;
}

// A new Options object goes through the same path as reset(), so fresh and reset states match.
Options::Options() {
    reset();
}

// The order matters. The vectors are first sized to the table, with every control enabled, and the
// defaults are copied in raw, without clamping. Only then do the later steps disable controls and
// select items, because an earlier assign would undo them.
void Options::reset() {
    const auto& t = table();
    values_.assign(t.size(), 0);
    texts_.assign(t.size(), std::string());
    enabled_.assign(t.size(), true);
    // An empty list means every named box reports enabled.
    disabledBoxes_.clear();
    for (const auto& s : t)
        values_[idx(s.id)] = s.defaultValue;
    // "Off" is the gravity box's built-in choice; the layout box starts empty.
    selectItem(Opt::Gravity, 0);
    // These six controls start disabled. Nothing here enables them again; only reset() sets them,
    // and only to disabled.
    for (Opt o : {Opt::Add, Opt::Subtract, Opt::Multiply, Opt::Divide, Opt::AceLo, Opt::AceHi})
        enabled_[idx(o)] = false;
    // MathEquations and Rummy are already 1 by default. These calls run the radio handlers, which
    // disable MathTarget, VariableTarget, CardTarget and CardVariableTarget, because neither
    // arithmetic choice is checked.
    setChecked(Opt::MathEquations, true);
    setChecked(Opt::Rummy, true);
}

// Turning a radio on first zeroes every radio with the same group number and then sets this one.
// For example, setChecked(JQK15, true) leaves JQK101112 and jqk10 at 0. Turning a radio off clears
// only that radio, so its group can end with none checked. A check is simply set to 1 or 0.
void Options::setChecked(Opt id, bool on) {
    const OptionSpec& s = entry(id);
    if (s.kind == OptionKind::Radio && on) {
        for (const auto& o : table())
            if (o.kind == OptionKind::Radio && o.group == s.group) values_[idx(o.id)] = 0;
    }
    values_[idx(id)] = on ? 1 : 0;
    // Selecting a type radio runs its click handler, which enables the target
    // spin and the variable-target box exactly for the arithmetic choice.
    if (id == Opt::MathEquations || id == Opt::MathAddItUp) {
        bool add = checked(Opt::MathAddItUp);
        enabled_[idx(Opt::MathTarget)] = add;
        enabled_[idx(Opt::VariableTarget)] = add;
    }
    // The cards counterpart. CardTarget and CardVariableTarget are enabled only while CardMath is
    // checked.
    if (id == Opt::Rummy || id == Opt::CardMath) {
        bool math = checked(Opt::CardMath);
        enabled_[idx(Opt::CardTarget)] = math;
        enabled_[idx(Opt::CardVariableTarget)] = math;
    }
}

// Spins and sliders are clamped on read as well as on write, because setChecked and setText store
// without clamping. For example, a MaxNumber holding 150 reads 99. Other kinds come back raw, so a
// combo can read -1.
int Options::value(Opt id) const {
    const OptionSpec& s = entry(id);
    int v = values_[idx(id)];
    if (s.kind == OptionKind::Spin || s.kind == OptionKind::Slider)
        v = std::clamp(v, s.minValue, s.maxValue);
    return v;
}

// The clamp uses the entry's own range: nRings 5 is stored as 3, and minAccept 1 is stored as 3.
// Checks, radios, colours, combos and edits store any number unchanged.
void Options::setValue(Opt id, int v) {
    const OptionSpec& s = entry(id);
    if (s.kind == OptionKind::Spin || s.kind == OptionKind::Slider)
        v = std::clamp(v, s.minValue, s.maxValue);
    values_[idx(id)] = v;
}

// The text is kept even when it matches no item. For a Combo, the value also becomes that item's
// index, or -1 when the text is absent. For example, Gravity "On" gives 1, while "Sideways" gives
// -1 with its text still stored.
void Options::setText(Opt id, const std::string& t) {
    texts_[idx(id)] = t;
    if (entry(id).kind == OptionKind::Combo) {
        const auto& it = items(id);
        auto pos = std::find(it.begin(), it.end(), t);
        values_[idx(id)] = pos == it.end() ? -1 : static_cast<int>(pos - it.begin());
    }
}

// Any index outside the list, negative or too large, clears both the value (-1) and the text. For
// example, selectItem(Gravity, 2) leaves the box empty.
void Options::selectItem(Opt id, int index) {
    const auto& it = items(id);
    if (index < 0 || index >= static_cast<int>(it.size())) {
        values_[idx(id)] = -1;
        texts_[idx(id)].clear();
        return;
    }
    values_[idx(id)] = index;
    texts_[idx(id)] = it[static_cast<size_t>(index)];
}

// Only disabled box names are listed. Disabling an already disabled box and enabling an already
// enabled box change nothing, so each name appears at most once.
void Options::setBoxEnabled(const std::string& box, bool on) {
    auto pos = std::find(disabledBoxes_.begin(), disabledBoxes_.end(), box);
    if (on && pos != disabledBoxes_.end()) disabledBoxes_.erase(pos);
    if (!on && pos == disabledBoxes_.end()) disabledBoxes_.push_back(box);
}

// Any name never disabled, including one no control uses, reports enabled.
bool Options::boxEnabled(const std::string& box) const {
    return std::find(disabledBoxes_.begin(), disabledBoxes_.end(), box) == disabledBoxes_.end();
}

}  // namespace quellion
