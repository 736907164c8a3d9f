// The option store: every control of the options dialog by component name,
// kind, built-in default and range, in the dialog's component order. The game
// reads options from here at the moment of use; the settings file and the
// dialog walk the same table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quellion {

enum class OptionKind : uint8_t {
    Check,   // check box, stored as a boolean under its name
    Radio,   // radio button of a group, stored as a boolean; one selected per group
    Combo,   // combo box with fixed items, stored as its text
    Edit,    // single-line edit box, stored as its text
    Spin,    // spin edit with a range, stored as an integer
    Slider,  // track bar with a range, not stored
    Colour,  // colour panel, stored under a key of its own (not the generic rule)
};

// Identifiers in the dialog's component order; the table in Options.cpp lists
// them in exactly this order.
enum class Opt : uint8_t {
    // Tab "Settings", group gSettings
    AutoMatch,
    RandomAdditions,
    PerimeterMorphing,
    Timer,
    MoveSingles,
    Format,
    minAccept,
    nRings,
    // group gMatch
    MatchLR,
    MatchRL,
    MatchDown,
    MatchUp,
    MatchDiag,
    // other controls of tab "Settings"
    tbSound,
    // group gEffects, stored in the section "Sound"
    SoundEffects,
    tbEffects,
    Gravity,
    lGravity,
    FullGravity,
    MarkTarget,
    ShowShot,
    Size1,
    Size2,
    Size3,
    Size4,
    // Tab "Words"
    PermitTargets,
    Wild,
    // Tab "Math"
    MaxNumber,
    Add,
    Subtract,
    Multiply,
    Divide,
    MathEquations,
    MathAddItUp,
    MathTarget,
    VariableTarget,
    // Tab "Cards"
    Rummy,
    CardMath,
    CardTarget,
    CardVariableTarget,
    RunsAnySuit,
    JQK101112,
    JQK15,
    jqk10,
    Ace1,
    Ace14,
    Ace15,
    AceLo,
    AceHi,
    MinCards,
    Decks,
    // Tab "Blocks"
    MinBlocks,
    SerialBlocks,
    AdjacentBlocks,
    Colors,
    BlockSolid,
    BlockColor1,
    BlockColor2,
    BlockColor3,
    BlockColor4,
    BlockColor5,
    BlockColor6,
    BlockColor7,
    BlockColor8,
    BlockColor9,
    BlockImage,
    Count_
};

constexpr int kOptionCount = static_cast<int>(Opt::Count_);

struct OptionSpec {
    Opt id;
    const char* name;  // component name, also the settings key of the generic rule
    OptionKind kind;
    const char* caption = "";  // caption or label as the dialog shows it
    const char* hint = "";
    int defaultValue = 0;  // checked state, spin value or colour
    int minValue = 0;      // spin range (0 when none); a size panel's pixels
    int maxValue = 0;
    int group = 0;         // radio group number, 0 when none
    const char* key = "";  // settings key for colour panels (their own keys), else the name
    const char* tab = "";  // "Settings", "Words", "Math", "Cards", "Blocks"
    const char* box = "";  // the group box the control sits in ("gSettings", "gMatch", ...) or ""
    bool visible = true;   // hidden controls are kept and stored but never shown
    // The settings section of a control added to the game later, so the
    // keys of "Options" keep their meaning; its sliders are stored too.
    // "" for "Options".
    const char* section = "";
};

// The 56 layout names of the Format box, in level order.
const std::vector<std::string>& FormatNames();

class Options {
  public:
    Options();

    static const OptionSpec& entry(Opt id);
    static const std::vector<OptionSpec>& table();
    // The id of a component name, or Opt::Count_ when there is none.
    static Opt find(const std::string& name);

    // Check boxes and radio buttons.
    bool checked(Opt id) const { return values_[idx(id)] != 0; }
    // Checks a box; selecting a radio button clears the others of its group.
    void setChecked(Opt id, bool on);

    // Spin edits, sliders and colour panels. Reading clamps into the range,
    // as a typed spin-edit value is clamped when read.
    int value(Opt id) const;
    void setValue(Opt id, int v);

    // Combo boxes and edit boxes: the text shown. For combo boxes the
    // selected item follows the text (none when the text is not an item).
    const std::string& text(Opt id) const { return texts_[idx(id)]; }
    void setText(Opt id, const std::string& t);
    // Index of the selected combo item, -1 when none.
    int itemIndex(Opt id) const { return values_[idx(id)]; }
    void selectItem(Opt id, int index);
    static const std::vector<std::string>& items(Opt id);

    bool enabled(Opt id) const { return enabled_[idx(id)]; }
    void setEnabled(Opt id, bool on) { enabled_[idx(id)] = on; }

    // The tile size in pixels (18, 22, 24 or 26) chosen with the size
    // panels, 0 when none is chosen. The panels are stored as colours: the
    // chosen one green, the others the dialog's off colour.
    int tileSize() const { return tileSize_; }

    // Back to the built-in defaults.
    void reset();

    bool operator==(const Options&) const = default;

  private:
    static int idx(Opt id) { return static_cast<int>(id); }
    std::vector<int> values_;
    std::vector<std::string> texts_;
    std::vector<bool> enabled_;
    int tileSize_ = 0;
    const OptionSpec* specs_;  // the table, in Opt order
};

}  // namespace quellion
