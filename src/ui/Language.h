// The language the window speaks: the system's, when a translation of the
// game ships for it and the player has not asked to keep English.
#pragma once

#include <QLocale>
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
// the locale's language from dataDir's "translations/" folder, unless the
// settings keep English. Returns the language put in place ("de"), or an
// empty text when the game speaks English.
QString InstallTranslation(const std::string& dataDir, const SettingsFile& settings,
                           const QLocale& locale = QLocale::system());

// Back to English: removes the translations InstallTranslation put in place.
void RemoveTranslations();

// The language InstallTranslation put in place, empty for English.
QString CurrentLanguage();

// The translated copy of a data file ("TIPS.de.TXT" for "TIPS.TXT") when the
// window speaks another language and folder holds one, else name itself.
QString LocalizedFileName(const QString& folder, const QString& name);

// A text of the game's core (a caption, a message, a banner) in the window's
// language; texts the translation does not know stay as they are. A text
// the core built from others ("Three kings, 39 points") is translated part
// by part: its numbers, the texts in its places, its words. Core texts are
// Latin-1; spaces around the text are kept as they are.
QString TrCore(const std::string& latin1);
QString TrCore(const QString& text);
inline QString TrCore(const char* latin1) {
    return TrCore(std::string(latin1));
}

// A message of the core's settings and file writers ("Unable to write to
// <path>"), the path kept as it is.
QString TrCoreMessage(const std::string& localText);

}  // namespace quellion::ui
