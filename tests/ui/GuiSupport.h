// Shared pieces of the window tests: the application object, a throw-away
// program folder with small pictures of known colours, and pixel counting.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "base/Random.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "shell/PlaySettings.h"
#include "ui/GameKeeper.h"
#include "ui/MainWindow.h"

namespace quellion::test {

// The one QApplication of the test program (offscreen when no platform is set).
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests play music into SDL's dummy device unless told otherwise.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    static QApplication* app = [] {
        // The offscreen platform reports every fixed-size window; that is noise here.
        static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.contains("propagateSizeHints")) previous(type, context, message);
            });
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Colours of the test pictures: each suit mark is a 4 x 4 square in the
// middle of a white 12 x 12 picture; each block texture is one flat colour.
inline QColor SuitColour(int suit) {
    return QColor(20 + 40 * suit, 30, 60);
}
inline QColor BlockColour(int n) {
    return QColor(10 * n, 200, 100);
}

inline void WriteBmp(const QImage& image, const QString& path) {
    image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

// A program folder holding only what a test asks for.
class AppFolder {
  public:
    explicit AppFolder(bool withPictures = true, bool withWords = false) {
        QDir(dir_.path()).mkdir("qn");
        if (withPictures) {
            const char* suits[] = {"Club.bmp", "Spade.bmp", "Heart.bmp", "Diamond.bmp"};
            for (int s = 0; s < 4; s++) {
                QImage suit(12, 12, QImage::Format_RGB32);
                suit.fill(Qt::white);
                for (int y = 4; y < 8; y++)
                    for (int x = 4; x < 8; x++)
                        suit.setPixelColor(x, y, SuitColour(s));
                WriteBmp(suit, qn(suits[s]));
            }
            for (int n = 1; n <= 9; n++) {
                QImage block(120, 120, QImage::Format_RGB32);
                block.fill(BlockColour(n));
                WriteBmp(block, qn(QString("Block%1.bmp").arg(n)));
            }
        }
        if (withWords) {
            QDir(dir_.path()).mkdir("DICT");
            QFile list(dir_.filePath("DICT/Test Words.DICT"));
            if (list.open(QIODevice::WriteOnly))
                list.write("\r\nCAT\r\nDOG\r\nTEN\r\nNET\r\nONE\r\nTWO\r\n");
        }
    }
    std::string path() const { return dir_.path().toStdString() + "/"; }
    QString qn(const QString& name) const { return dir_.filePath("qn/" + name); }
    void writeSettings(const QByteArray& text) const {
        QFile f(dir_.filePath("QTX_QN.INI"));
        if (f.open(QIODevice::WriteOnly)) f.write(text);
    }

  private:
    QTemporaryDir dir_;
};

// The window with its settings, options and generator, started up the way a
// shown window starts.
// Unless a test asks for them, the window neither asks before a game ends,
// nor saves a game at its close, nor pauses when it loses the focus: the
// tests of the game itself run as a player who turned those off.
struct Session {
    explicit Session(const AppFolder& folder, uint64_t seed = 7,
                     PlaySettings play = {.askBeforeEnding = false,
                                          .saveOnClose = false,
                                          .pauseWhenAway = false})
        : settings(folder.path() + "QTX_QN.INI"), rng(seed) {
        App();
        window = std::make_unique<ui::MainWindow>(folder.path(), settings, options, rng);
        window->keeper().setPlaySettings(play, false);
        window->show();
        window->applyStartupSettings();
    }
    ~Session() {
        if (window) window->close();
    }
    Game& game() { return window->game(); }

    SettingsFile settings;
    Options options;
    Random rng;
    std::unique_ptr<ui::MainWindow> window;
};

inline int CountColour(const QImage& image, const QRect& rect, const QColor& colour) {
    int n = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) n++;
    return n;
}

}  // namespace quellion::test
