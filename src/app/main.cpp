// Program start: the program folder, the settings file, the option store,
// the one random generator and the main window.
#include <QApplication>
#include <chrono>
#include <string>

#include "base/Random.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "shell/DataFolder.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/UserFolder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quellion");

    // The program folder with one trailing "/", also when it is the root.
    std::string appDir = QCoreApplication::applicationDirPath().toStdString();
    if (appDir.empty() || appDir.back() != '/') appDir += '/';

    // A build or an unpacked copy keeps its data beside the program; an
    // installation keeps it in share/quellion/ and never writes there. A
    // copy in a read-only folder, or an installation, keeps the player's
    // settings and statistics in a per-user folder.
    const std::string dataDir = quellion::FindDataFolder(appDir);
    const std::string userDir = quellion::IsSharedDataFolder(appDir, dataDir)
                                    ? quellion::ui::PerUserFolder(dataDir)
                                    : quellion::ui::WritableFolder(appDir);
    quellion::SettingsFile settings(userDir + "QTX_QN.INI");
    quellion::ui::InstallTranslation(dataDir, settings);
    quellion::Options options;
    quellion::Random rng(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    quellion::ui::MainWindow window(dataDir, settings, options, rng);
    window.show();
    return app.exec();
}
