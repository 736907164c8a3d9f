// Where the player's files go: beside a writable program, or into a
// per-user folder that starts from the installation's settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/GuiSupport.h"
#include "ui/UserFolder.h"

using namespace quellion;
using namespace quellion::test;

namespace {

TEST(UserFolder, AWritableProgramFolderKeepsTheSettings) {
    App();
    QTemporaryDir program;
    const std::string dir = program.path().toStdString() + "/";
    EXPECT_EQ(ui::WritableFolder(dir), dir);
}

TEST(UserFolder, AReadOnlyProgramFolderSendsThemToTheUsersFolder) {
    App();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir program;
    const std::string dir = program.path().toStdString() + "/";
    QFile shipped(program.filePath("QTX_QN.INI"));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("[Options]\nLevel=4\n");
    shipped.close();
    QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (access(dir.c_str(), W_OK) == 0) {
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    const std::string user = ui::WritableFolder(dir);
    QFile::setPermissions(program.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(user, dir);
    SettingsFile settings(user + "QTX_QN.INI");
    EXPECT_EQ(settings.ReadInteger("Options", "Level", 0), 4);
    settings.WriteInteger("Options", "Level", 5);  // writable there
    EXPECT_TRUE(QDir(QString::fromStdString(user) + "qn").exists());
    QDir(QString::fromStdString(user)).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

// An installation's shared data is never written, even by a user who could
// (root): the player's folder starts from its settings and is used instead.
TEST(UserFolder, AnInstallationsDataStartsThePlayersOwnFolder) {
    App();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir shared;
    const std::string data = shared.path().toStdString() + "/";
    QFile shipped(shared.filePath("QTX_QN.INI"));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("[Options]\nLevel=7\n");
    shipped.close();
    const std::string user = ui::PerUserFolder(data);
    EXPECT_NE(user, data);
    EXPECT_EQ(user.back(), '/');
    {
        SettingsFile settings(user + "QTX_QN.INI");
        EXPECT_EQ(settings.ReadInteger("Options", "Level", 0), 7);
        settings.WriteInteger("Options", "Level", 8);
    }
    // A second start keeps the player's settings, not the shipped ones.
    EXPECT_EQ(ui::PerUserFolder(data), user);
    EXPECT_EQ(SettingsFile(user + "QTX_QN.INI").ReadInteger("Options", "Level", 0), 8);
    EXPECT_FALSE(QFile::exists(shared.filePath("qn/stats.qn")));
    QDir(QString::fromStdString(user)).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
