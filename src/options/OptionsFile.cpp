// Loading and saving the option controls.
#include "options/OptionsFile.h"

namespace quellion {

namespace {
const char* const kSection = "Options";

// No stored value can hold this byte, so reading it back means the key is absent.
bool HasKey(const SettingsFile& settings, const char* section, const char* key) {
    static const std::string kAbsent(1, '\x01');
    return settings.ReadString(section, key, kAbsent) != kAbsent;
}
}  // namespace

void LoadOptions(Options& options, const SettingsFile& settings) {
    for (const OptionSpec& e : Options::table()) {
        // A key the file lacks keeps the control's built-in value: a player's
        // file from before a control existed must not switch off every
        // matching direction or shrink every spin edit to 4. A key that is
        // there but holds no number still reads by the rule of its kind.
        if (e.kind != OptionKind::Colour && e.kind != OptionKind::Slider &&
            !HasKey(settings, e.section, e.name))
            continue;
        switch (e.kind) {
            case OptionKind::Check:
                options.setChecked(e.id, settings.ReadBool(e.section, e.name, false));
                break;
            case OptionKind::Radio:
                // An unset radio button leaves its group's choice as it was.
                if (settings.ReadBool(e.section, e.name, false)) options.setChecked(e.id, true);
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                options.setText(e.id, settings.ReadString(e.section, e.name, ""));
                break;
            case OptionKind::Spin:
                options.setValue(e.id, settings.ReadInteger(e.section, e.name, 4));
                break;
            case OptionKind::Colour:
                options.setValue(e.id, settings.ReadInteger(kSection, e.key, e.defaultValue));
                break;
            case OptionKind::Slider:
                break;
        }
    }
    // Addition is always allowed: the dialog switches it on whenever it is
    // shown, so a stored "off" never reaches a game.
    options.setChecked(Opt::Add, true);
}

void SaveOptions(const Options& options, SettingsFile& settings) {
    // Written as one file at the end, not once a key.
    settings.BeginBatch();
    for (const OptionSpec& e : Options::table()) {
        switch (e.kind) {
            case OptionKind::Check:
            case OptionKind::Radio:
                settings.WriteBool(e.section, e.name, options.checked(e.id));
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                settings.WriteString(e.section, e.name, options.text(e.id));
                break;
            case OptionKind::Spin:
                settings.WriteInteger(e.section, e.name, options.value(e.id));
                break;
            case OptionKind::Colour:
            case OptionKind::Slider:
                break;
        }
    }
    settings.EndBatch();
}

namespace {
void SaveColourPanels(const Options& options, SettingsFile& settings, Opt first, Opt last) {
    settings.BeginBatch();
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); i++) {
        const OptionSpec& e = Options::entry(static_cast<Opt>(i));
        settings.WriteInteger(kSection, e.key, options.value(e.id));
    }
    settings.EndBatch();
}
}  // namespace

void SaveSizePanels(const Options& options, SettingsFile& settings) {
    SaveColourPanels(options, settings, Opt::Size1, Opt::Size4);
}

void SaveBlockColours(const Options& options, SettingsFile& settings) {
    SaveColourPanels(options, settings, Opt::BlockColor1, Opt::BlockColor9);
}

}  // namespace quellion
