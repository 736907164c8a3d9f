// The option store and the generic rule that loads and saves it: defaults,
// spin ranges, radio groups, the enabling the type radios drive, the
// tile-size panels and the settings keys of every kind of control.
#include "options/Options.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/Cell.h"
#include "options/OptionsFile.h"
#include "options/SettingsFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// Every size panel that is not the chosen one is expected to hold exactly this value, both after
// another panel is painted green and after the chosen one is painted off.
constexpr int kOff = 0x0082AAFF;  // a size panel not chosen

// Collects the ids of the table entries whose kind is any of the given kinds, in table order;
// since each entry has one kind, no id appears twice, and an empty list gives an empty vector.
std::vector<Opt> OfKind(std::initializer_list<OptionKind> kinds) {
    std::vector<Opt> ids;
    for (const auto& e : Options::table())
        for (OptionKind k : kinds)
            if (e.kind == k) ids.push_back(e.id);
    return ids;
}

// The table must hold exactly kOptionCount entries with entry i having id i, so entry() returns
// the very element at that index and find() maps each name back to its id; an unknown name gives
// Opt::Count_.
TEST(OptionTable, IsInIdOrderWithUniqueNames) {
    const auto& t = Options::table();
    ASSERT_EQ(static_cast<int>(t.size()), kOptionCount);
    std::set<std::string> names;
    for (int i = 0; i < kOptionCount; i++) {
        const OptionSpec& e = t[static_cast<size_t>(i)];
        EXPECT_EQ(static_cast<int>(e.id), i) << e.name;
        EXPECT_EQ(&Options::entry(e.id), &e) << e.name;
        EXPECT_EQ(Options::find(e.name), e.id) << e.name;
        // insert(...).second is false for a name already seen, which catches duplicate names that
        // would leave find() with two answers.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    EXPECT_EQ(Options::find("NoSuchControl"), Opt::Count_);

    const auto& formats = FormatNames();
    // With 56 names the valid item indexes run from 0 to 55; ComboBoxesFollowTheirText relies on
    // 56 being one past the end.
    EXPECT_EQ(formats.size(), 56u);
    EXPECT_EQ(std::set(formats.begin(), formats.end()).size(), formats.size());
    EXPECT_EQ(formats.front(), "Random");  // the pattern that draws among the others
}

TEST(OptionStore, StartsAndResetsToTheTableDefaults) {
    Options o;
    // Change every control, then go back.
    for (const auto& e : Options::table()) {
        // Each change moves a control away from its default: check and radio states are inverted,
        // text controls get other text, and numeric ones are pushed past maxValue. Enabling is
        // flipped too, so reset() must restore that as well.
        if (e.kind == OptionKind::Check || e.kind == OptionKind::Radio)
            o.setChecked(e.id, e.defaultValue == 0);
        else if (e.kind == OptionKind::Combo || e.kind == OptionKind::Edit)
            o.setText(e.id, "changed");
        else
            o.setValue(e.id, e.maxValue + 1);
        o.setEnabled(e.id, !o.enabled(e.id));
    }
    o.reset();
    // A freshly built store is checked alongside the reset one, so construction and reset() must
    // both give the table defaults.
    const Options fresh;
    // Only these ten controls start disabled; every other entry must be enabled in both stores.
    const std::set<Opt> disabled = {
        Opt::Add,   Opt::Subtract,   Opt::Multiply,       Opt::Divide,     Opt::AceLo,
        Opt::AceHi, Opt::MathTarget, Opt::VariableTarget, Opt::CardTarget, Opt::CardVariableTarget};
    for (const Options* store : {static_cast<const Options*>(&o), &fresh})
        for (const auto& e : Options::table()) {
            SCOPED_TRACE(e.name);
            switch (e.kind) {
                case OptionKind::Check:
                case OptionKind::Radio:
                    EXPECT_EQ(store->checked(e.id), e.defaultValue != 0);
                    break;
                case OptionKind::Spin:
                case OptionKind::Slider:
                case OptionKind::Colour:
                    EXPECT_EQ(store->value(e.id), e.defaultValue);
                    break;
                // Text controls are not compared with defaultValue; the checks after the loop
                // cover the starting text of Format, Gravity and lGravity.
                case OptionKind::Combo:
                case OptionKind::Edit:
                    break;
            }
            EXPECT_EQ(store->enabled(e.id), !disabled.count(e.id));
        }
    // The layout box starts empty, the gravity box on its first item.
    EXPECT_EQ(o.text(Opt::Format), "");
    // An index of -1 means no item is selected, which is how an empty combo reads.
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_EQ(o.text(Opt::Gravity), "Off");
    EXPECT_EQ(o.itemIndex(Opt::Gravity), 0);
    EXPECT_EQ(o.text(Opt::lGravity), "");
    // 22 pixels is the size of Size2 in TheGreenSizePanelIsTheTileSize, so Size2 is the panel
    // chosen by default.
    EXPECT_EQ(o.tileSize(), 22);
}

TEST(OptionStore, SpinAndSliderValuesAreKeptInTheirRange) {
    Options o;
    for (Opt id : OfKind({OptionKind::Spin, OptionKind::Slider})) {
        const OptionSpec& e = Options::entry(id);
        SCOPED_TRACE(e.name);
        // Values outside [minValue, maxValue] are pinned to the nearer end; for a range of 1 to 3,
        // setting 103 reads back 3 and setting -99 reads back 1.
        o.setValue(id, e.maxValue + 100);
        EXPECT_EQ(o.value(id), e.maxValue);
        o.setValue(id, e.minValue - 100);
        EXPECT_EQ(o.value(id), e.minValue);
        // min() covers a range of a single value, where minValue + 1 would itself be clamped back
        // to maxValue.
        o.setValue(id, e.minValue + 1);
        EXPECT_EQ(o.value(id), std::min(e.minValue + 1, e.maxValue));
    }
    // Other kinds keep any value.
    o.setValue(Opt::BlockColor3, 0x7FFFFFFF);
    // Colour values are stored as given with no range check, so even the largest int survives.
    EXPECT_EQ(o.value(Opt::BlockColor3), 0x7FFFFFFF);
}

TEST(OptionStore, ARadioButtonClearsOnlyItsOwnGroup) {
    const std::vector<Opt> radios = OfKind({OptionKind::Radio});
    // Each radio is tried in a fresh store so that selections made for earlier radios cannot leak
    // into later cases.
    for (Opt id : radios) {
        SCOPED_TRACE(Options::entry(id).name);
        Options o;
        // Every other radio selected first, as far as its group allows.
        for (Opt other : radios)
            if (Options::entry(other).group != Options::entry(id).group) o.setChecked(other, true);
        // The states are recorded after the other groups were set, since checking several radios
        // of one group leaves only the last of them checked.
        std::map<Opt, bool> before;
        for (Opt other : radios)
            before[other] = o.checked(other);
        // Checking this radio must uncheck every other member of its group and leave the radios of
        // all other groups as they were.
        o.setChecked(id, true);
        for (Opt other : radios) {
            if (other == id)
                EXPECT_TRUE(o.checked(other));
            else if (Options::entry(other).group == Options::entry(id).group)
                EXPECT_FALSE(o.checked(other)) << Options::entry(other).name;
            else
                EXPECT_EQ(o.checked(other), before[other]) << Options::entry(other).name;
        }
    }
    // Unchecking a radio button leaves its group without a choice.
    Options o;
    // Unchecking the selected Ace radio does not check another member, so none of the three
    // remains checked.
    o.setChecked(Opt::Ace1, false);
    EXPECT_FALSE(o.checked(Opt::Ace1) || o.checked(Opt::Ace14) || o.checked(Opt::Ace15));
}

TEST(OptionStore, TypeRadiosEnableTheirTargets) {
    // Each case names a type radio and the targets it should enable: MathTarget and VariableTarget
    // move together, as do CardTarget and CardVariableTarget.
    struct Case {
        Opt radio;
        bool mathTarget, cardTarget;
    } cases[] = {
        {Opt::MathAddItUp, true, false},
        {Opt::MathEquations, false, false},
        {Opt::CardMath, false, true},
        {Opt::Rummy, false, false},
    };
    // One store is reused across the cases in order, so each check also shows that choosing the
    // next radio turns off the targets the previous one enabled, as MathEquations does after
    // MathAddItUp.
    Options o;
    for (const auto& c : cases) {
        SCOPED_TRACE(Options::entry(c.radio).name);
        o.setChecked(c.radio, true);
        EXPECT_EQ(o.enabled(Opt::MathTarget), c.mathTarget);
        EXPECT_EQ(o.enabled(Opt::VariableTarget), c.mathTarget);
        EXPECT_EQ(o.enabled(Opt::CardTarget), c.cardTarget);
        EXPECT_EQ(o.enabled(Opt::CardVariableTarget), c.cardTarget);
    }
}

TEST(OptionStore, TheGreenSizePanelIsTheTileSize) {
    // Each panel stands for one tile size in pixels: 18, 22, 24 or 26.
    const std::pair<Opt, int> panels[] = {
        {Opt::Size1, 18}, {Opt::Size2, 22}, {Opt::Size3, 24}, {Opt::Size4, 26}};
    for (auto [panel, pixels] : panels) {
        SCOPED_TRACE(Options::entry(panel).name);
        Options o;
        // Painting a panel kGreen selects it and repaints every other panel with kOff, so exactly
        // one panel is green.
        o.setValue(panel, kGreen);
        EXPECT_EQ(o.tileSize(), pixels);
        for (auto [other, otherPixels] : panels)
            EXPECT_EQ(o.value(other), other == panel ? kGreen : kOff);
        // Painting another panel off keeps the choice; painting this one off
        // leaves none.
        o.setValue(panel == Opt::Size1 ? Opt::Size2 : Opt::Size1, kOff);
        EXPECT_EQ(o.tileSize(), pixels);
        o.setValue(panel, kOff);
        // With no green panel left, tileSize() returns 0.
        EXPECT_EQ(o.tileSize(), 0);
        for (auto [other, otherPixels] : panels)
            EXPECT_EQ(o.value(other), kOff);
    }
    // The last panel painted green wins.
    Options o;
    // Size3 is painted first and Size1 second; the second green paint turns Size3 off, so the size
    // is 18, not 24.
    o.setValue(Opt::Size3, kGreen);
    o.setValue(Opt::Size1, kGreen);
    EXPECT_EQ(o.tileSize(), 18);
    EXPECT_EQ(o.value(Opt::Size3), kOff);
}

TEST(OptionStore, ComboBoxesFollowTheirText) {
    Options o;
    // Text that matches an item selects it by position: Cells is item 54 of the format list.
    o.setText(Opt::Format, "Cells");
    EXPECT_EQ(o.itemIndex(Opt::Format), 54);
    o.setText(Opt::Format, "Nowhere");  // typed text that is no item
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_EQ(o.text(Opt::Format), "Nowhere");
    // selectItem sets the text to that item's name; item 4 is Center.
    o.selectItem(Opt::Format, 4);
    EXPECT_EQ(o.text(Opt::Format), "Center");
    // 56 is one past the last of the 56 format names, so the selection clears and the text becomes
    // empty rather than keeping Center.
    o.selectItem(Opt::Format, 56);
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_EQ(o.text(Opt::Format), "");

    // Gravity offers only Off and On, so On is index 1.
    EXPECT_EQ(Options::items(Opt::Gravity), (std::vector<std::string>{"Off", "On"}));
    o.setText(Opt::Gravity, "On");
    EXPECT_EQ(o.itemIndex(Opt::Gravity), 1);
    // lGravity has no item list and still keeps whatever text is set on it.
    EXPECT_TRUE(Options::items(Opt::lGravity).empty());
    o.setText(Opt::lGravity, "Left");
    EXPECT_EQ(o.text(Opt::lGravity), "Left");
}

TEST(OptionsFile, LoadFollowsEachKindsRule) {
    TempDir dir;
    // The file holds one sample per rule: an out-of-range spin, a spin with no number, combo text
    // that is no item, a stored Add, radios set on and off, a colour under its own key, a size
    // panel, a slider and a key spelled like a colour component.
    dir.write("QTX_QN.INI",
              "[Options]\nnRings=9\nminAccept=abc\nFormat=Nowhere\nAdd=0\nMatchLR=1\n"
              "Ace15=1\nJQK15=0\nlGravity=Left\nBlock2Color=0x123456\nSize3=32768\n"
              "tbSound=2\nBlockColor3=7\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    // 9 is above the top of the nRings range, which is 3; the save test writes this clamped 3
    // back.
    EXPECT_EQ(o.value(Opt::nRings), 3);         // clamped into its range
    EXPECT_EQ(o.value(Opt::minAccept), 4);      // no number: 4, within range
    EXPECT_EQ(o.value(Opt::MaxNumber), 30);     // missing: the built-in value stays
    EXPECT_EQ(o.text(Opt::Format), "Nowhere");  // kept, with no entry selected
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_TRUE(o.checked(Opt::Add));  // always on, whatever was stored
    EXPECT_TRUE(o.checked(Opt::MatchLR));
    EXPECT_TRUE(o.checked(Opt::MatchDown));  // a missing check box keeps its built-in state
    // Ace15=1 selects that radio, while JQK15=0 does not disturb its group, which keeps JQK101112
    // checked.
    EXPECT_TRUE(o.checked(Opt::Ace15));
    EXPECT_TRUE(o.checked(Opt::JQK101112));  // an unset radio leaves its group
    EXPECT_EQ(o.text(Opt::lGravity), "Left");
    EXPECT_EQ(o.text(Opt::Gravity), "Off");  // missing combo: its built-in choice
    EXPECT_EQ(o.itemIndex(Opt::Gravity), 0);
    // Colours under their own keys, not the component names.
    EXPECT_EQ(o.value(Opt::BlockColor2), 0x123456);
    // The file's BlockColor3=7 is not read as a colour, so BlockColor3 keeps its built-in value,
    // and BlockColor1, absent from the file, keeps its own.
    EXPECT_EQ(o.value(Opt::BlockColor3), 0x0000FF00);
    EXPECT_EQ(o.value(Opt::BlockColor1), 0x00FF0000);
    // The green Size3 panel comes after the green default of Size2.
    EXPECT_EQ(o.tileSize(), 24);
    // The file's tbSound=2 is ignored, so the built-in 8 stays.
    EXPECT_EQ(o.value(Opt::tbSound), 8);  // sliders are not stored
}

TEST(OptionsFile, TheSoundSettingsKeepASectionOfTheirOwn) {
    TempDir dir;
    // Both keys also appear under Options, and only the Sound entries count, so SoundEffects=0
    // under Options does not turn sound off.
    dir.write("QTX_QN.INI", "[Options]\nSoundEffects=0\ntbEffects=3\n[Sound]\ntbEffects=12\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    // Keys of the same names under Options are not theirs.
    EXPECT_TRUE(o.checked(Opt::SoundEffects));  // on by default
    EXPECT_EQ(o.value(Opt::tbEffects), 12);     // this slider is stored
    o.setChecked(Opt::SoundEffects, false);
    o.setValue(Opt::tbEffects, 2);
    // The save writes these two under Sound and must not touch their namesakes under Options.
    SaveOptions(o, f);
    SettingsFile again(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(again.ReadString("Sound", "SoundEffects", ""), "0");
    EXPECT_EQ(again.ReadString("Sound", "tbEffects", ""), "2");
    EXPECT_EQ(again.ReadString("Options", "SoundEffects", ""), "0");  // left as it was
    // A fresh store loaded from the saved file must get the values set before the save, not the
    // defaults.
    Options back;
    LoadOptions(back, again);
    EXPECT_FALSE(back.checked(Opt::SoundEffects));
    EXPECT_EQ(back.value(Opt::tbEffects), 2);
}

TEST(OptionsFile, SaveWritesEveryStoredControlClamped) {
    TempDir dir;
    // nRings=9 loads clamped to 3, so the save writes 3 back; FontName must survive the save as it
    // was.
    dir.write("QTX_QN.INI", "[Options]\nnRings=9\nFontName=Tahoma\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    o.setText(Opt::Format, "Cells");
    SaveOptions(o, f);
    SettingsFile again(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(again.ReadString("Options", "nRings", ""), "3");
    EXPECT_EQ(again.ReadString("Options", "Format", ""), "Cells");
    // Stored controls are written even when left at their defaults, such as MatchDiag off and
    // BlockSolid on.
    EXPECT_EQ(again.ReadString("Options", "MatchDiag", ""), "0");
    EXPECT_EQ(again.ReadString("Options", "BlockSolid", ""), "1");
    EXPECT_EQ(again.ReadString("Options", "FontName", ""), "Tahoma");  // untouched
    // Sliders, size panels and colours get no key under Options, so these reads fall back to the
    // default none.
    EXPECT_EQ(again.ReadString("Options", "tbSound", "none"), "none");
    EXPECT_EQ(again.ReadString("Options", "Size1", "none"), "none");
    EXPECT_EQ(again.ReadString("Options", "Block1Color", "none"), "none");
    // Every non-colour entry must have a key: under its own section when it names one, otherwise
    // under Options, where sliders are the exception.
    for (const auto& e : Options::table()) {
        if (e.kind == OptionKind::Colour) continue;
        // A slider with a section of its own, such as tbEffects under Sound, is written there even
        // though sliders under Options are not.
        if (*e.section) {
            // A read that returns the default means the key was not written.
            EXPECT_NE(again.ReadString(e.section, e.name, "\x01"), "\x01") << e.name;
            continue;
        }
        if (e.kind == OptionKind::Slider) continue;
        EXPECT_NE(again.ReadString("Options", e.name, "\x01"), "\x01") << e.name;
    }
}

// The game's own additions keep to a section of their own, so the keys of
// [Options] mean what they always meant; a file without them keeps the
// built-in value, and the stored one loads back.
TEST(OptionsFile, ShowTheShotLivesInItsOwnSection) {
    TempDir dir;
    // No file exists yet, so this load shows the built-in state of ShowShot, which is on.
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    EXPECT_TRUE(o.checked(Opt::ShowShot));
    o.setChecked(Opt::ShowShot, false);
    SaveOptions(o, f);
    SettingsFile again(dir.dir() + "QTX_QN.INI");
    // The saved value goes under Play and never under Options.
    EXPECT_EQ(again.ReadString("Options", "ShowShot", "none"), "none");
    EXPECT_EQ(again.ReadString("Play", "ShowShot", ""), "0");
    Options back;
    LoadOptions(back, again);
    EXPECT_FALSE(back.checked(Opt::ShowShot));
}

TEST(OptionsFile, SavedControlsLoadBackAsTheyWere) {
    Options o;
    o.setChecked(Opt::AutoMatch, true);
    o.setChecked(Opt::MatchLR, false);
    o.setChecked(Opt::AdjacentBlocks, true);
    // Checking Ace14 also clears the other Ace radios, and the reload must give the same group
    // state.
    o.setChecked(Opt::Ace14, true);
    o.setValue(Opt::Decks, 5);
    o.setValue(Opt::minAccept, 7);
    o.setText(Opt::Format, "Rings");
    o.setText(Opt::Gravity, "On");
    o.setText(Opt::lGravity, "Right");
    TempDir dir;
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    SaveOptions(o, f);
    Options back;
    // The reload goes through a new SettingsFile on the same path, so the values must come from
    // the file written by SaveOptions.
    LoadOptions(back, SettingsFile(dir.dir() + "QTX_QN.INI"));
    for (const auto& e : Options::table()) {
        SCOPED_TRACE(e.name);
        switch (e.kind) {
            case OptionKind::Check:
            case OptionKind::Radio:
                EXPECT_EQ(back.checked(e.id), o.checked(e.id));
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                EXPECT_EQ(back.text(e.id), o.text(e.id));
                break;
            case OptionKind::Spin:
                EXPECT_EQ(back.value(e.id), o.value(e.id));
                break;
            // Sliders and colours are left out of the comparison.
            case OptionKind::Slider:
            case OptionKind::Colour:
                break;
        }
    }
}

TEST(OptionsFile, ShippedSettingsGiveAPlayableFirstGame) {
    // The settings file shipped in the data folder is read, so these values must match that file
    // as well as the code.
    SettingsFile f(QUELLION_DATA_DIR "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    EXPECT_TRUE(o.checked(Opt::MatchLR));
    EXPECT_TRUE(o.checked(Opt::MatchDown));
    EXPECT_EQ(o.value(Opt::nRings), 2);
    EXPECT_EQ(o.value(Opt::minAccept), 4);
    EXPECT_EQ(o.value(Opt::MaxNumber), 30);
    EXPECT_EQ(o.value(Opt::MinBlocks), 3);
    // FormatNames()[1] is the first name after Random, so the first game starts on a fixed layout
    // rather than a random draw.
    EXPECT_EQ(o.text(Opt::Format), FormatNames()[1]);
    EXPECT_EQ(o.text(Opt::Gravity), "Off");
    EXPECT_GT(o.tileSize(), 0);
    // ModeWord is read directly from the file with a default of false, so the check fails if the
    // key is absent or zero.
    EXPECT_TRUE(f.ReadBool("Options", "ModeWord", false));
}

}  // namespace
}  // namespace quellion::test
