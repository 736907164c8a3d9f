// Choosing the folder the player's files are written to.
#include "ui/UserFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quellion::ui {

std::string WritableFolder(const std::string& appDir) {
    if (QFileInfo(QString::fromStdString(appDir)).isWritable()) return appDir;
    return PerUserFolder(appDir);
}

std::string PerUserFolder(const std::string& dataDir) {
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The writes then fail and say so, and the game still runs.
    if (user.isEmpty() || !QDir().mkpath(user + "/qn")) return dataDir;
    if (!user.endsWith('/')) user += '/';
    const QString settings = user + "QTX_QN.INI";
    if (!QFileInfo::exists(settings))
        QFile::copy(QString::fromStdString(dataDir) + "QTX_QN.INI", settings);
    // A copy of a read-only file is read-only too.
    QFile::setPermissions(settings, QFile::permissions(settings) | QFileDevice::WriteOwner);
    return user.toStdString();
}

}  // namespace quellion::ui
