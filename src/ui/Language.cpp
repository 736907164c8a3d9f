// Loading the translations and translating the core's texts at the edge.
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include "options/SettingsFile.h"

namespace quellion::ui {

QString InstallTranslation(const std::string& dataDir, const SettingsFile& settings) {
    if (settings.ReadBool(kLanguageSection, kKeepEnglishKey, false)) return QString();
    const QLocale locale = QLocale::system();
    auto* game = new QTranslator(qApp);
    const QString folder = QString::fromStdString(dataDir) + "translations";
    // "quellion_de_AT" falls back to "quellion_de"; English needs no file.
    if (!game->load(locale, "quellion", "_", folder)) {
        delete game;
        return QString();
    }
    QCoreApplication::installTranslator(game);
    // Qt's own texts (standard buttons, colour and font dialogs), when the
    // system has them.
    auto* qt = new QTranslator(qApp);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return game->language().section('_', 0, 0);
}

QString TrCore(const std::string& latin1) {
    if (latin1.empty()) return QString();
    const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    const QByteArray source = text.toUtf8();
    const QString whole = QCoreApplication::translate("Core", source.constData());
    if (whole != text) return whole;
    // A text with numbers in it ("Target is now 12") is translated as its
    // pattern ("Target is now %1"), the numbers put back in their places.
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
    if (numbers.isEmpty() || numbers.size() > 9) return text;
    pattern += text.mid(from);
    QString translated = QCoreApplication::translate("Core", pattern.toUtf8().constData());
    if (translated == pattern) return text;
    for (const QString& n : numbers)
        translated = translated.arg(n);
    return translated;
}

}  // namespace quellion::ui
