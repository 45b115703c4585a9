// vanu-pack APP_DIR OUT_DIR: makes a runnable bundle of a Python app.
//   OUT_DIR/vanu                    the shell
//   OUT_DIR/assets/app/app.zip      main.py compiled to main.pyc, assets/ and every other file
//   OUT_DIR/assets/app/app.zip.hash the archive's SHA-256
//   OUT_DIR/assets/bundle.ini       package name and build-time switches

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

#include "main/bundle_config.h"
#include "pack/python_compiler.h"
#include "pack/zip_writer.h"

namespace {

const QString kMainSource = QStringLiteral("main.py");
const QString kMainCompiled = QStringLiteral("main.pyc");
const QString kKitName = QStringLiteral("vanu_kit");

// Reads a whole file; a failure to open throws with the reason, which main prints.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    return file.readAll();
}

// Truncates first so an older, longer file leaves no tail; a short write throws as well.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size()) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

// A path is skipped when any folder or file in it is named __pycache__ or .git, for example
// "lib/__pycache__/x.pyc" or ".git/HEAD".
bool skipped(const QString& relativePath) {
    for (const QString& part : relativePath.split(QLatin1Char('/'))) {
        if (part == QLatin1String("__pycache__") || part == QLatin1String(".git")) {
            return true;
        }
    }
    return false;
}

// Adds every file below `folder` to the archive under `prefix`.
void addTree(ZipWriter& zip, const QString& folder, const QString& prefix, bool skipMainSource) {
    const QDir root(folder);
    // Hidden and system files are included so dotfiles reach the archive; the .git check below
    // drops repositories.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext()) {
        // Names are kept relative to the root with forward slashes, which skipped splits on and
        // the archive uses as entry names.
        names << root.relativeFilePath(it.next());
    }
    names.sort();  // the same app gives the same archive order
    for (const QString& name : names) {
        // With skipMainSource only the top-level main.py is left out, because its compiled form is
        // added separately; a main.py in a subfolder stays.
        if ((skipMainSource && name == kMainSource) || skipped(name)) {
            continue;
        }
        const QFileInfo info(root.filePath(name));
        if (info.isSymLink()) {
            // Links are stored as links rather than as copies of their targets; an empty target
            // stays empty.
            zip.addSymlink(prefix + name, info.symLinkTarget().isEmpty()
                                              ? QString()
                                              : QFileInfo(info.absolutePath())
                                                    .dir()
                                                    .relativeFilePath(info.symLinkTarget()));
            continue;
        }
        // Each entry keeps its file's modification time and executable bit.
        zip.addFile(prefix + name, readAll(info.filePath()), info.lastModified().toSecsSinceEpoch(),
                    info.isExecutable());
    }
}

void writeArchive(const QString& appDir, const QString& kitDir, const QString& archivePath) {
    // The compiled file lives in a temporary folder that is deleted when scratch goes out of
    // scope, after its bytes were read into the archive.
    QTemporaryDir scratch;
    const QString compiled = scratch.filePath(kMainCompiled);
    const QString error =
        compilePythonFile(QDir(appDir).filePath(kMainSource), compiled, kMainSource);
    if (!error.isEmpty()) {
        throw std::runtime_error("Cannot compile main.py: " + error.toStdString());
    }

    ZipWriter zip(archivePath);
    // main.pyc takes main.py's modification time.
    zip.addFile(kMainCompiled, readAll(compiled),
                QFileInfo(QDir(appDir).filePath(kMainSource)).lastModified().toSecsSinceEpoch(),
                false);
    addTree(zip, appDir, QString(), true);
    // The server kit goes beside main.pyc, unless the app brings its own.
    if (!kitDir.isEmpty() && QFileInfo(kitDir).isDir() &&
        !QFileInfo::exists(QDir(appDir).filePath(kKitName))) {
        addTree(zip, kitDir, kKitName + QLatin1Char('/'), false);
    }
    // The archive is closed before main reads it back to hash it.
    zip.close();
}

void copyShell(const QString& outDir) {
    const QString shell = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vanu"));
    const QString target = QDir(outDir).filePath(QStringLiteral("vanu"));
    // Any existing copy is removed first because QFile::copy does not overwrite.
    QFile::remove(target);
    if (!QFile::copy(shell, target)) {
        throw std::runtime_error("Cannot copy the shell from " + shell.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vanu-pack"));
    // VANU_VERSION and VANU_KIT_DIR are macros that must expand to string literals.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANU_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes a runnable bundle of a Python app."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("APP_DIR"), QStringLiteral("Folder with main.py."));
    parser.addPositionalArgument(QStringLiteral("OUT_DIR"), QStringLiteral("Bundle folder."));
    const QCommandLineOption packageName(
        QStringLiteral("package-name"),
        QStringLiteral("Package name; names the app's data folders (default: APP_DIR's name)."),
        QStringLiteral("name"));
    const QCommandLineOption bootScreen(QStringLiteral("boot-screen"),
                                        QStringLiteral("showAppBootScreen switch (default False)."),
                                        QStringLiteral("True|False"), QStringLiteral("False"));
    const QCommandLineOption startupScreen(
        QStringLiteral("startup-screen"),
        QStringLiteral("showAppStartupScreen switch (default False)."), QStringLiteral("True|False"),
        QStringLiteral("False"));
    const QCommandLineOption kit(
        QStringLiteral("kit"),
        QStringLiteral("Folder of the Python server kit placed beside main.pyc (default: the "
                       "kit of this source tree; \"\" for none)."),
        QStringLiteral("dir"), QStringLiteral(VANU_KIT_DIR));
    parser.addOptions({packageName, bootScreen, startupScreen, kit});
    parser.process(app);
    // Exactly two positional arguments are needed; otherwise help is printed and the process exits
    // with code 2.
    if (parser.positionalArguments().size() != 2) {
        parser.showHelp(2);
    }
    // Both paths become absolute so later QDir joins do not depend on the working folder.
    const QString appDir = QFileInfo(parser.positionalArguments().at(0)).absoluteFilePath();
    const QString outDir = QFileInfo(parser.positionalArguments().at(1)).absoluteFilePath();

    try {
        if (!QFileInfo::exists(QDir(appDir).filePath(kMainSource))) {
            throw std::runtime_error(appDir.toStdString() + " has no main.py");
        }
        const QString appAssets = QDir(outDir).filePath(QStringLiteral("assets/app"));
        // mkpath creates assets and assets/app together, and succeeds when they already exist.
        if (!QDir().mkpath(appAssets)) {
            throw std::runtime_error("Cannot create " + appAssets.toStdString());
        }
        // The steps run in order: shell, archive, its hash, then the config; the hash must read
        // the finished archive.
        copyShell(outDir);
        const QString archive = QDir(appAssets).filePath(QStringLiteral("app.zip"));
        writeArchive(appDir, parser.value(kit), archive);
        const QByteArray hash =
            QCryptographicHash::hash(readAll(archive), QCryptographicHash::Sha256).toHex();
        writeAll(archive + QStringLiteral(".hash"), hash + '\n');

        BundleConfig config;
        config.packageName = parser.isSet(packageName) ? parser.value(packageName)
                                                       : QFileInfo(appDir).fileName();
        // The text given after --boot-screen goes to the config unchanged, "False" when the option
        // is absent.
        config.showAppBootScreen = parser.value(bootScreen);
        config.showAppStartupScreen = parser.value(startupScreen);
        writeBundleConfig(QDir(outDir).filePath(QStringLiteral("assets")), config);
        std::printf("Bundle written to %s\n", outDir.toLocal8Bit().constData());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vanu-pack: %s\n", error.what());
        return 1;
    }
    return 0;
}
