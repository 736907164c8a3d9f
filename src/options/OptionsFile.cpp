// Loading and saving the option controls.
#include "options/OptionsFile.h"

namespace quellion {

namespace {
const char* const kSection = "Options";
}

void LoadOptions(Options& options, const SettingsFile& settings) {
    for (const OptionSpec& e : Options::table()) {
        switch (e.kind) {
            case OptionKind::Check:
                options.setChecked(e.id, settings.ReadBool(kSection, e.name, false));
                break;
            case OptionKind::Radio:
                // An unset radio button leaves its group's choice as it was.
                if (settings.ReadBool(kSection, e.name, false)) options.setChecked(e.id, true);
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                options.setText(e.id, settings.ReadString(kSection, e.name, ""));
                break;
            case OptionKind::Spin:
                options.setValue(e.id, settings.ReadInteger(kSection, e.name, 4));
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
                settings.WriteBool(kSection, e.name, options.checked(e.id));
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                settings.WriteString(kSection, e.name, options.text(e.id));
                break;
            case OptionKind::Spin:
                settings.WriteInteger(kSection, e.name, options.value(e.id));
                break;
            case OptionKind::Colour:
            case OptionKind::Slider:
                break;
        }
    }
    settings.EndBatch();
}

}  // namespace quellion
