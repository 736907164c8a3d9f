// The language the window speaks: the system's, when a translation of the
// game ships for it and the player has not asked to keep English.
#pragma once

#include <QString>
#include <string>

namespace quellion {
class SettingsFile;
}

namespace quellion::ui {

// The settings section and key of the player's "Keep English" choice.
inline constexpr const char* kLanguageSection = "Language";
inline constexpr const char* kKeepEnglishKey = "KeepEnglish";

// Installs the game's translation (and Qt's own, where it is installed) for
// the system's language from dataDir's "translations/" folder, unless the
// settings keep English. Returns the language put in place ("de"), or an
// empty text when the game speaks English.
QString InstallTranslation(const std::string& dataDir, const SettingsFile& settings);

// A text of the game's core (a caption, a message, a banner) in the window's
// language; texts the translation does not know stay as they are. Core texts
// are Latin-1.
QString TrCore(const std::string& latin1);

}  // namespace quellion::ui
