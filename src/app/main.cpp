// Program start: the program folder, the settings file, the option store,
// the one random generator and the main window.
#include <QApplication>
#include <chrono>
#include <string>

#include "base/Random.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "ui/MainWindow.h"
#include "ui/UserFolder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quellion");

    // The program folder with one trailing "/", also when it is the root.
    std::string appDir = QCoreApplication::applicationDirPath().toStdString();
    if (appDir.empty() || appDir.back() != '/') appDir += '/';

    // An installed copy lives in a read-only folder: the player's settings
    // then go to a folder of their own.
    quellion::SettingsFile settings(quellion::ui::WritableFolder(appDir) + "QTX_QN.INI");
    quellion::Options options;
    quellion::Random rng(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    quellion::ui::MainWindow window(appDir, settings, options, rng);
    window.show();
    return app.exec();
}
