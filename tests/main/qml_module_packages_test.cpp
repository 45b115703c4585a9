// Every QML module the shell loads at run time must come from a Debian package of
// scripts/debian-packages.txt, or a fresh machine misses it: a QML file that imports a missing
// module does not load, and Qt Quick's own file dialog then ends the process.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <map>

#include "controls/services/quick_file_dialogs.h"

namespace {

// The Debian package of each QML module the shell uses, directly or through other modules; ""
// for modules built into the QML library itself.
const std::map<QString, QString> kPackageOfModule = {
    {"QtQml", ""},
    {"QtQml.WorkerScript", "qml6-module-qtqml-workerscript"},
    {"QtQuick", "qml6-module-qtquick"},
    {"QtQuick.Window", "qml6-module-qtquick-window"},
    {"QtQuick.Templates", "qml6-module-qtquick-templates"},
    {"QtQuick.Layouts", "qml6-module-qtquick-layouts"},
    {"QtQuick.Controls", "qml6-module-qtquick-controls"},
    {"QtQuick.Controls.impl", "qml6-module-qtquick-controls"},
    {"QtQuick.Controls.Basic", "qml6-module-qtquick-controls"},
    {"QtQuick.Controls.Basic.impl", "qml6-module-qtquick-controls"},
    {"QtQuick.Dialogs", "qml6-module-qtquick-dialogs"},
    {"QtQuick.Dialogs.quickimpl", "qml6-module-qtquick-dialogs"},
    {"Qt.labs.folderlistmodel", "qml6-module-qt-labs-folderlistmodel"},
    {"QtCore", "qml6-module-qtcore"},
};

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The modules that QML text imports by name ("import QtQuick.Controls as T"); imports of
// folders ("import \"qrc:/vanu\"") are no modules.
QSet<QString> importedModules(const QString& qml) {
    static const QRegularExpression import(
        QStringLiteral(R"((?:^|\n|\\n|")\s*import\s+([A-Za-z_][\w.]*))"));
    QSet<QString> modules;
    for (auto it = import.globalMatch(qml); it.hasNext();) {
        modules.insert(it.next().captured(1));
    }
    return modules;
}

// Our own QML files and the QML that our C++ creates from source text. Modules of our own
// (Vanu.*) are registered by the shell itself; the C++ also holds Python source, whose imports
// are told apart by not naming a Qt module.
QSet<QString> shellImports() {
    QSet<QString> modules;
    QDirIterator files(QStringLiteral(VANU_SOURCE_DIR "/src"), {"*.qml", "*.cpp", "*.h"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const bool qml = path.endsWith(QStringLiteral(".qml"));
        for (const QString& module : importedModules(readText(path))) {
            if (qml ? !module.startsWith(QStringLiteral("Vanu")) : module.startsWith("Qt")) {
                modules.insert(module);
            }
        }
    }
    return modules;
}

// The QML of Qt Quick's file and folder dialogs, drawn when the platform has no dialogs of its
// own: the implementation files and the files of their folder that these use by name.
QSet<QString> dialogImplementationImports() {
    QQmlEngine engine;
    QSet<QString> modules;
    QStringList pending;
    for (FileDialogKind kind : {FileDialogKind::PickFiles, FileDialogKind::DirectoryPath}) {
        const QuickDialogQml qml = quickDialogQml(kind);
        // Loading the declaration loads the module whose resources hold the implementations.
        QQmlComponent declaration(&engine);
        declaration.setData(qml.declaration, QUrl());
        EXPECT_TRUE(declaration.isReady()) << declaration.errorString().toStdString();
        modules += importedModules(QString::fromUtf8(qml.declaration));
        pending.append(QLatin1Char(':') + qml.implementation.path());
    }
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString path = pending.takeLast();
        if (seen.contains(path)) {
            continue;
        }
        seen.insert(path);
        const QString text = readText(path);
        EXPECT_FALSE(text.isEmpty()) << "missing: " << path.toStdString();
        modules += importedModules(text);
        const QDir folder = QFileInfo(path).dir();
        for (const QString& sibling : folder.entryList({"*.qml"}, QDir::Files)) {
            const QString type = sibling.chopped(4);
            if (QRegularExpression(QStringLiteral("\\b%1\\s*\\{").arg(type)).match(text).hasMatch()) {
                pending.append(folder.filePath(sibling));
            }
        }
    }
    return modules;
}

QString qmldirOf(const QString& module) {
    return QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/') +
           QString(module).replace(QLatin1Char('.'), QLatin1Char('/')) +
           QStringLiteral("/qmldir");
}

// Adds the modules that the installed modules import or depend on, as their qmldir files say.
QSet<QString> withDependencies(QSet<QString> modules) {
    static const QRegularExpression dependency(
        QStringLiteral(R"(^(?:depends|import)\s+([A-Za-z_][\w.]*))"),
        QRegularExpression::MultilineOption);
    QStringList pending(modules.cbegin(), modules.cend());
    while (!pending.isEmpty()) {
        const QString qmldir = readText(qmldirOf(pending.takeLast()));
        for (auto it = dependency.globalMatch(qmldir); it.hasNext();) {
            const QString module = it.next().captured(1);
            if (!modules.contains(module)) {
                modules.insert(module);
                pending.append(module);
            }
        }
    }
    return modules;
}

QSet<QString> listedPackages() {
    QSet<QString> packages;
    const QString list = readText(QStringLiteral(VANU_SOURCE_DIR "/scripts/debian-packages.txt"));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QString entry = line.section(QLatin1Char(' '), 0, 0).trimmed();
        if (!entry.isEmpty() && !entry.startsWith(QLatin1Char('#'))) {
            packages.insert(entry);
        }
    }
    return packages;
}

// The package that installed `path`, as dpkg knows it; "" when none did.
QString owningPackage(const QString& dpkgQuery, const QString& path) {
    QProcess query;
    query.start(dpkgQuery, {QStringLiteral("-S"), path});
    if (!query.waitForFinished(30000) || query.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(query.readAllStandardOutput()).section(QLatin1Char(':'), 0, 0);
}

TEST(QmlModulePackages, EveryModuleTheShellLoadsComesFromAListedPackage) {
    const QSet<QString> direct = shellImports() + dialogImplementationImports();
    // What the dialogs bring in must have been found, or this test proves nothing.
    ASSERT_TRUE(direct.contains(QStringLiteral("QtQuick.Dialogs")));
    ASSERT_TRUE(direct.contains(QStringLiteral("QtQuick.Layouts")));

    const QSet<QString> packages = listedPackages();
    const QString dpkgQuery = QStandardPaths::findExecutable(QStringLiteral("dpkg-query"));
    for (const QString& module : withDependencies(direct)) {
        SCOPED_TRACE(module.toStdString());
        const auto known = kPackageOfModule.find(module);
        ASSERT_NE(known, kPackageOfModule.end())
            << "a module the table above does not know: add its Debian package here and to "
               "scripts/debian-packages.txt";
        const QString& package = known->second;
        if (package.isEmpty()) {
            continue;
        }
        EXPECT_TRUE(packages.contains(package))
            << package.toStdString() << " is missing from scripts/debian-packages.txt";
        const QString qmldir = qmldirOf(module);
        EXPECT_TRUE(QFile::exists(qmldir)) << "not installed: " << qmldir.toStdString();
        if (!dpkgQuery.isEmpty() && QFile::exists(qmldir)) {
            EXPECT_EQ(owningPackage(dpkgQuery, qmldir), package) << qmldir.toStdString();
        }
    }
}

}  // namespace
