// Loading the translations and translating the core's texts at the edge.
#include "ui/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <utility>
#include <vector>

#include "options/SettingsFile.h"
#include "ui/CoreTexts.h"

namespace quellion::ui {

namespace {

QString& Installed() {
    static QString language;
    return language;
}

// The game's translation, while one is installed.
QTranslator*& GameTranslator() {
    static QTranslator* translator = nullptr;
    return translator;
}

// A core text's translation; false when the translation does not know the
// text (a known text may translate to itself: "Level %1 - %2").
bool Lookup(const QString& source, QString& out) {
    const QTranslator* t = GameTranslator();
    if (!t) return false;
    const QString found = t->translate("Core", source.toUtf8().constData());
    if (found.isEmpty()) return false;
    out = found;
    return true;
}

// A text with numbers in it ("Target is now 12") is translated as its
// pattern ("Target is now %1"), the numbers put back in their places.
bool TranslateNumbers(const QString& text, QString& out) {
    static const QRegularExpression number("\\d+");
    QStringList numbers;
    QString pattern;
    qsizetype from = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        numbers << m.captured();
        pattern += text.mid(from, m.capturedStart() - from) + "%" + QString::number(numbers.size());
        from = m.capturedEnd();
    }
    if (numbers.isEmpty() || numbers.size() > 9) return false;
    pattern += text.mid(from);
    QString translated;
    if (!Lookup(pattern, translated)) return false;
    for (const QString& n : numbers)
        translated = translated.arg(n);
    out = translated;
    return true;
}

QString TranslateCore(const QString& text);

// The core's texts with places for names and paths ("Unable to write to
// %1"), each as the expression that finds its places in a shown text.
const std::vector<std::pair<QRegularExpression, QString>>& PlaceTexts() {
    static const std::vector<std::pair<QRegularExpression, QString>> texts = [] {
        std::vector<std::pair<QRegularExpression, QString>> t;
        static const QRegularExpression place("%[1-9]");
        for (const char* source : CoreTexts()) {
            const QString s = QString::fromUtf8(source);
            if (!s.contains(place)) continue;
            // A place glued to a word ("%1s", "%1nd") is a number's ending,
            // found by its number alone.
            static const QRegularExpression glued("\\w%[1-9]|%[1-9]\\w");
            if (s.contains(glued)) continue;
            QString expression = "^";
            qsizetype from = 0;
            for (auto it = place.globalMatch(s); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                expression += QRegularExpression::escape(s.mid(from, m.capturedStart() - from));
                expression += "(.+?)";
                from = m.capturedEnd();
            }
            expression += QRegularExpression::escape(s.mid(from)) + "$";
            t.emplace_back(
                QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), s);
        }
        // The text with more of its own words is tried first: "Cannot read
        // %1: not enough memory." before "Cannot read %1".
        const auto own = [&](const QString& source) {
            return source.size() - 2 * source.count('%');
        };
        std::stable_sort(t.begin(), t.end(), [&](const auto& a, const auto& b) {
            return own(a.second) > own(b.second);
        });
        return t;
    }();
    return texts;
}

// Only texts whose own words hold `holding` are tried.
bool TranslatePlaces(const QString& text, QString& out, const QString& holding = QString()) {
    for (const auto& [expression, source] : PlaceTexts()) {
        if (!source.contains(holding)) continue;
        const QRegularExpressionMatch m = expression.match(text);
        if (!m.hasMatch()) continue;
        // A joining of parts ("%1, %2") has no words of its own to translate.
        static const QRegularExpression letter("[A-Za-z]");
        QString translated;
        if (!Lookup(source, translated)) {
            if (QString(source).remove(QRegularExpression("%[1-9]")).contains(letter)) return false;
            translated = source;
        }
        // Each place is filled at once, so a name holding "%2" stays as it is.
        // A place holding a text of the core (a reason, a mode's name) is
        // translated in turn; a name or a path stays as it is.
        QStringList places;
        for (int i = 1; i <= m.lastCapturedIndex(); i++)
            places << TranslateCore(m.captured(i));
        switch (places.size()) {
            case 1:
                out = translated.arg(places[0]);
                return true;
            case 2:
                out = translated.arg(places[0], places[1]);
                return true;
            case 3:
                out = translated.arg(places[0], places[1], places[2]);
                return true;
            default:
                return false;
        }
    }
    return false;
}

// A text of words that are each a text of the core ("Three kings", "Hearts
// Run"), translated word by word; false when a word is not known.
bool TranslateWords(const QString& text, QString& out) {
    static const QRegularExpression letter("[A-Za-z]");
    const QStringList words = text.split(' ');
    if (words.size() < 2) return false;
    QStringList shown;
    for (const QString& w : words) {
        if (!w.contains(letter)) {
            shown << w;
            continue;
        }
        QString t;
        if (!Lookup(w, t)) {
            if (w.size() > 1) return false;
            t = w;
        }
        shown << t;
    }
    out = shown.join(' ');
    return true;
}

QString TranslateCore(const QString& text) {
    QString out;
    if (Lookup(text, out)) return out;
    if (TranslateNumbers(text, out) || TranslateWords(text, out) || TranslatePlaces(text, out))
        return out;
    return text;
}

}  // namespace

QString InstallTranslation(const std::string& dataDir, const SettingsFile& settings,
                           const QLocale& locale) {
    RemoveTranslations();
    if (settings.ReadBool(kLanguageSection, kKeepEnglishKey, false)) return QString();
    auto* game = new QTranslator(qApp);
    const QString folder = QString::fromStdString(dataDir) + "translations";
    // "quellion_de_AT" falls back to "quellion_de"; English needs no file.
    if (!game->load(locale, "quellion", "_", folder)) {
        delete game;
        return QString();
    }
    QCoreApplication::installTranslator(game);
    GameTranslator() = game;
    // Qt's own texts (standard buttons, colour and font dialogs), when the
    // system has them.
    auto* qt = new QTranslator(qApp);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    Installed() = game->language().section('_', 0, 0);
    return Installed();
}

void RemoveTranslations() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Installed().clear();
    GameTranslator() = nullptr;
}

QString CurrentLanguage() {
    return Installed();
}

QString LocalizedFileName(const QString& folder, const QString& name) {
    const QString language = CurrentLanguage();
    if (language.isEmpty()) return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QString translated =
        dot < 0 ? name + "." + language : name.left(dot) + "." + language + name.mid(dot);
    return QFileInfo::exists(folder + translated) ? translated : name;
}

QString TrCore(const std::string& latin1) {
    return TrCore(QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())));
}

QString TrCore(const QString& text) {
    if (text.isEmpty() || Installed().isEmpty()) return text;
    // The banner pads its texts with spaces; the translation knows them bare.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].isSpace())
        first++;
    while (last > first && text[last - 1].isSpace())
        last--;
    if (first == last) return text;
    return text.left(first) + TranslateCore(text.mid(first, last - first)) + text.mid(last);
}

QString TrCoreMessage(const std::string& localText) {
    const QString text =
        QString::fromLocal8Bit(localText.data(), static_cast<qsizetype>(localText.size()));
    if (Installed().isEmpty()) return text;
    QString out;
    // "<what>: <reason>": a text of the core with its reason first ("Cannot
    // read %1: not enough memory."), then the first part alone with the
    // reason kept (the C library's, in the system's language).
    if (TranslatePlaces(text, out, ": ")) return out;
    for (qsizetype at = text.lastIndexOf(": "); at > 0; at = text.lastIndexOf(": ", at - 1)) {
        if (TranslatePlaces(text.left(at), out)) return out + text.mid(at);
    }
    return TranslatePlaces(text, out) ? out : text;
}

}  // namespace quellion::ui
