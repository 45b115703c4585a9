// The real shell running real packaged Python programs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "main/desktop/embedded_python.h"
#include "support/shell_process.h"

namespace {

// A file that cannot be opened reads as an empty string. A missing log therefore shows up as a
// failed contains check rather than a crash.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct ExitCase {
    const char* name;
    const char* program;
    // This is the expected exit status of the shell process, which must carry the program's own
    // code.
    int exitCode;
};

class ProgramExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExitCodes, EndTheShellWithTheProgramsCode) {
    const ExitCase& c = GetParam();
    PackagedApp app(QString::fromUtf8(c.program));
    // --debug makes the shell print to the terminal, so run.output holds its messages for the
    // failure text.
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment());
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
}

// SystemExit with a string argument ends Python with status 1, so the shell must report 1 for that
// row.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramExitCodes,
    ::testing::Values(
        ExitCase{"ends", "print('bye')\n", 0},
        ExitCase{"sysExit3", "import sys\nsys.exit(3)\n", 3},
        // Escaping the bootstrap's own exit function: still reported, never kills the shell
        // from inside the interpreter.
        ExitCase{"raisesSystemExit", "raise SystemExit(7)\n", 7},
        ExitCase{"builtinExit", "exit(5)\n", 5},
        ExitCase{"exitWithMessage", "raise SystemExit('bad things')\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackagedApp, UncaughtExceptionShowsTheErrorScreenWithTheTraceback) {
    PackagedApp app("def fail():\n    raise ValueError('broken on purpose')\nfail()\n");
    // A failing program stops start-up at the ProgramFailed stage, which is the text runShell is
    // given to watch for. The traceback is then read from the console log file rather than from
    // the terminal.
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment(), 30000,
                                  "Start-up stage: ProgramFailed", 1500);
    EXPECT_FALSE(run.finished) << "the error screen stays until the window is closed\n"
                               << run.output.toStdString();
    const QString log = readText(app.consoleLogPath());
    EXPECT_TRUE(log.contains("Traceback")) << log.toStdString();
    EXPECT_TRUE(log.contains("ValueError: broken on purpose")) << log.toStdString();
}

TEST(PackagedApp, ArgumentsReachSysArgvUnchanged) {
    PackagedApp app(
        "import json, os, sys\n"
        "with open(os.path.join(os.environ['VANU_APP_STORAGE_DATA'], 'argv.json'), 'w',"
        " encoding='utf-8') as f:\n"
        "    json.dump(sys.argv, f)\n");
    // Quotes, a trailing backslash, non-ASCII text and a tab each test a way an argument could be
    // changed on its way into the interpreter. --debug is the shell's own option and is expected
    // in the list as well.
    const QStringList arguments{"--debug", "--quote=say \"hi\"", "--path=C:\\dir\\",
                                "--name=Zoë 東京", "--tab=a\tb"};
    const ShellRun run = runShell(app.shellPath(), arguments, app.environment());
    ASSERT_TRUE(run.finished && run.exitCode == 0) << run.output.toStdString();
    // Both sides are serialised by the system Python's json module, so the comparison is between
    // bytes produced the same way.
    const QByteArray decoded = runSystemPython(
        "import json,sys; print(json.dumps(json.load(open(sys.argv[1], encoding='utf-8'))))",
        {app.dataDir() + "/argv.json"});
    // The expected side is the argument list as the system Python receives it, and the program's
    // whole sys.argv must match it.
    const QByteArray expected = runSystemPython("import json,sys; print(json.dumps(sys.argv[1:]))",
                                                arguments);
    EXPECT_EQ(decoded, expected);
}

TEST(PackagedApp, EnvironmentIsPreparedForTheProgram) {
    PackagedApp app(
        "import json, os\n"
        "names = ['VANU_APP_STORAGE_DATA', 'VANU_APP_STORAGE_TEMP', 'VANU_APP_CONSOLE',\n"
        "         'VANU_PLATFORM', 'VANU_SERVER_PORT', 'VANU_PYTHON_CALLBACK_SOCKET_ADDR',\n"
        "         'SSL_CERT_FILE']\n"
        "values = {n: os.environ.get(n) for n in names}\n"
        "values['cwd'] = os.getcwd()\n"
        "values['asset'] = open('assets/hello.txt').read()\n"
        "with open(os.path.join(os.environ['VANU_APP_STORAGE_DATA'], 'env.json'), 'w') as f:\n"
        "    json.dump(values, f)\n",
        {{"assets/hello.txt", "hi from assets"}});
    const ShellRun run = runShell(app.shellPath(), {}, app.environment());
    ASSERT_TRUE(run.finished && run.exitCode == 0) << run.output.toStdString();
    const QString json = readText(app.dataDir() + "/env.json");
    // This reads one key from env.json with the system Python. print adds a newline, which trimmed
    // removes.
    const auto value = [&](const char* key) {
        return QString::fromUtf8(runSystemPython(
                   QString("import json,sys; print(json.load(open(sys.argv[1]))['%1'])").arg(key),
                   {app.dataDir() + "/env.json"}))
            .trimmed();
    };
    EXPECT_EQ(value("VANU_APP_STORAGE_DATA"), app.dataDir()) << json.toStdString();
    // The temp folder is under the test home's .cache, in a folder named testapp.
    EXPECT_EQ(value("VANU_APP_STORAGE_TEMP"), app.homeDir() + "/.cache/testapp");
    EXPECT_EQ(value("VANU_APP_CONSOLE"), app.consoleLogPath());
    EXPECT_EQ(value("VANU_PLATFORM"), "linux");
    EXPECT_GT(value("VANU_SERVER_PORT").toInt(), 0);
    // The callback address is on the loopback interface, and any port is accepted.
    EXPECT_TRUE(value("VANU_PYTHON_CALLBACK_SOCKET_ADDR").startsWith("127.0.0.1:"));
    EXPECT_TRUE(QFileInfo::exists(value("SSL_CERT_FILE")));
    // Both sides are made canonical, so a symbolic link in the temporary path does not make equal
    // folders compare as different.
    EXPECT_EQ(QFileInfo(value("cwd")).canonicalFilePath(), QFileInfo(app.appDir()).canonicalFilePath());
    // The asset is read by a relative path, so this also shows that the working folder is the app
    // folder where the assets were unpacked.
    EXPECT_EQ(value("asset"), "hi from assets");
}

// Another Python first on PATH, as an activated virtual environment or pyenv or conda puts it
// there. It leads the embedded interpreter nowhere: the program still runs with the
// installation the shell links, its standard library and its dist-packages (certifi).
struct ForeignPython {
    const char* name;
    // Makes the foreign Python in `root` and changes `environment` the way its users do.
    std::function<void(const QString& root, QProcessEnvironment& environment)> install;
};

// The folder goes first, so a PATH lookup of python3 finds it before any other. The separator is
// the POSIX colon.
void prependToPath(QProcessEnvironment& environment, const QString& folder) {
    environment.insert("PATH", folder + ":" + environment.value("PATH"));
}

// A failed ASSERT returns only from this helper. The test therefore checks HasFatalFailure after
// install.
void writeExecutable(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    // Execute bits for owner, group and others make the file a runnable match on PATH.
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

class ForeignPythonOnPath : public ::testing::TestWithParam<ForeignPython> {};

TEST_P(ForeignPythonOnPath, LeavesTheEmbeddedInterpreterAlone) {
    QTemporaryDir foreign;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    GetParam().install(foreign.path(), environment);
    // An ASSERT inside install ends only the lambda. A fatal failure there is therefore caught
    // here, before the app is built.
    if (testing::Test::HasFatalFailure()) {
        return;
    }
    PackagedApp app(
        "import os, sys, certifi\n"
        "lines = [sys.prefix, sys.base_prefix, sys.executable, certifi.__file__] + sys.path\n"
        "with open(os.path.join(os.environ['VANU_APP_STORAGE_DATA'], 'python.txt'), 'w') as f:\n"
        "    f.write('\\n'.join(lines))\n",
        {}, {}, environment);
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment(environment));
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString()
                               << readText(app.consoleLogPath()).toStdString();

    const QStringList lines = readText(app.dataDir() + "/python.txt").split('\n');
    // The file needs four fixed lines plus at least one sys.path entry, so the indexing below
    // stays in range.
    ASSERT_GE(lines.size(), 5) << lines.join('\n').toStdString();
    // Every location must lie under the embedded Python home. The executable check accepts any
    // suffix after bin/python.
    const QString home = embeddedPythonHome();
    EXPECT_EQ(lines[0], home) << "sys.prefix";
    EXPECT_EQ(lines[1], home) << "sys.base_prefix";
    EXPECT_TRUE(lines[2].startsWith(home + "/bin/python")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(home + "/")) << "certifi: " << lines[3].toStdString();
    // The sys.path entries start after the four fixed lines.
    for (const QString& entry : lines.mid(4)) {
        EXPECT_FALSE(entry.startsWith(foreign.path())) << "sys.path: " << entry.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignPythonOnPath,
    ::testing::Values(
        ForeignPython{"virtualEnvironment",
                      [](const QString& root, QProcessEnvironment& environment) {
                          // The venv is created by the system Python, and VIRTUAL_ENV and PATH are
                          // then set as activating it would set them.
                          const QString venv = root + "/venv";
                          // Without pip: Debian's ensurepip comes in a package of its own.
                          runSystemPython("import sys, venv; venv.create(sys.argv[1])", {venv});
                          ASSERT_TRUE(QFileInfo::exists(venv + "/bin/python3"));
                          environment.insert("VIRTUAL_ENV", venv);
                          prependToPath(environment, venv + "/bin");
                      }},
        // A prefix of its own with just the landmarks an interpreter looks for, as pyenv's and
        // conda's have, and the variables that would point at it.
        ForeignPython{"otherInstallation",
                      [](const QString& root, QProcessEnvironment& environment) {
                          const QString prefix = root + "/python";
                          // The fake python3 exits with 1 and the fake os module raises
                          // ImportError. If the program picked up either one, it would fail
                          // instead of passing quietly.
                          writeExecutable(prefix + "/bin/python3", "#!/bin/sh\nexit 1\n");
                          writeExecutable(prefix + "/lib/python3.11/os.py",
                                          "raise ImportError('the foreign os module')\n");
                          prependToPath(environment, prefix + "/bin");
                          // PYTHONHOME and PYTHONPATH both point at the foreign prefix, and the
                          // embedded interpreter must still start from its own home.
                          environment.insert("PYTHONHOME", prefix);
                          environment.insert("PYTHONPATH", prefix + "/lib/python3.11");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackagedApp, SecondStartReusesTheUnpackedArchive) {
    PackagedApp app("pass\n");
    const ShellRun first = runShell(app.shellPath(), {"--debug"}, app.environment());
    ASSERT_TRUE(first.finished && first.exitCode == 0) << first.output.toStdString();
    // The first start finds nothing unpacked yet, so it must unpack.
    EXPECT_TRUE(first.output.contains("Start unpacking archive: app/app.zip"));
    // A file the archive never had survives only when nothing is unpacked again.
    QFile marker(app.appDir() + "/marker");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    const ShellRun second = runShell(app.shellPath(), {"--debug"}, app.environment());
    ASSERT_TRUE(second.finished && second.exitCode == 0) << second.output.toStdString();
    // On the second start the stored hash matches, so the shell reports the folder as already
    // unpacked. The surviving marker shows the folder was not replaced.
    EXPECT_TRUE(second.output.contains("Application archive already unpacked to " + app.appDir()))
        << second.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(app.appDir() + "/marker"));
}

TEST(PackagedApp, MissingHashUnpacksAtEveryStart) {
    PackagedApp app("pass\n");
    // Without the .hash asset there is nothing to compare against, so every start unpacks again.
    // The loop checks two starts.
    ASSERT_TRUE(QFile::remove(app.archivePath() + ".hash"));
    for (int start = 0; start < 2; ++start) {
        const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment());
        ASSERT_TRUE(run.finished && run.exitCode == 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("Start unpacking archive: app/app.zip")) << start;
    }
}

TEST(PackagedApp, CorruptArchiveShowsErrorStartingAppAndLeavesNoDirectory) {
    PackagedApp app("pass\n");
    QFile archive(app.archivePath());
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archive.write("this is not a zip archive");
    archive.close();
    // Start-up stops at the Failed stage with the shell still open. With --debug, the unpacking
    // error appears in the output.
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment(), 30000,
                                  "Start-up stage: Failed", 500);
    EXPECT_FALSE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Error unpacking archive: ")) << run.output.toStdString();
    // A failed unpack leaves no app folder, not even a partial one.
    EXPECT_FALSE(QFileInfo::exists(app.appDir()));
}

TEST(PackagedApp, MissingArchiveShowsErrorStartingApp) {
    PackagedApp app("pass\n");
    // Start-up ends at the same Failed stage, and no app folder is created.
    ASSERT_TRUE(QFile::remove(app.archivePath()));
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment(), 30000,
                                  "Start-up stage: Failed", 500);
    EXPECT_FALSE(run.finished) << run.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.appDir()));
}

TEST(PackagedApp, WithoutDebugTheShellPrintsNothing) {
    PackagedApp app("print('to the log, not the terminal')\n");
    const ShellRun run = runShell(app.shellPath(), {}, app.environment());
    ASSERT_TRUE(run.finished && run.exitCode == 0);
    // Without --debug, neither the shell's own messages nor the program's print reach the
    // terminal. The print goes to the console log instead.
    EXPECT_FALSE(run.output.contains("unpacking")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("to the log")) << run.output.toStdString();
    EXPECT_TRUE(readText(app.consoleLogPath()).contains("to the log, not the terminal"));
}

TEST(PackagedApp, TheServerKitIsPlacedBesideMainPyc) {
    // The kit is a single __init__.py that defines only EXIT_CODE.
    QTemporaryDir kit;
    QFile init(kit.filePath("__init__.py"));
    ASSERT_TRUE(init.open(QIODevice::WriteOnly));
    init.write("EXIT_CODE = 42\n");
    init.close();
    // --kit points the packer at that folder. The program exits with the kit's value, so exit code
    // 42 shows the import found the copy packed as vanu_kit beside main.pyc.
    PackagedApp app("import sys, vanu_kit\nsys.exit(vanu_kit.EXIT_CODE)\n", {},
                    {"--kit", kit.path()});
    const ShellRun run = runShell(app.shellPath(), {}, app.environment());
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 42) << run.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(app.appDir() + "/vanu_kit/__init__.py"));
}

// The packer's default kit is the one of this source tree: a real app of the kit serves the
// shell that started it, then ends with its own exit code.
TEST(PackagedApp, AnAppOfTheServerKitServesTheShellThatRunsIt) {
    // The program serves on the port given in VANU_SERVER_PORT and waits up to 60 s for the
    // shell's session. It then exits with 23, so that exit code shows the whole path ran.
    PackagedApp app(
        "import asyncio, os, sys\n"
        "from vanu_kit import App, Control\n"
        "async def main():\n"
        "    registered = asyncio.get_running_loop().create_future()\n"
        "    def on_session(session):\n"
        "        session.page.add(Control('view', Control('text', value='Served by the kit'),\n"
        "                                 route='/'))\n"
        "        registered.set_result(session.client.platform)\n"
        "    app = App(on_session)\n"
        "    await app.start_tcp('127.0.0.1', int(os.environ['VANU_SERVER_PORT']))\n"
        "    platform = await asyncio.wait_for(registered, 60)\n"
        "    await asyncio.sleep(1)  # the answer and the first page go out\n"
        "    await app.close()\n"
        "    print('registered from', platform, flush=True)\n"
        "    sys.exit(23)\n"
        "asyncio.run(main())\n");
    // A 90 s limit leaves room for start-up plus the program's own 60 s wait.
    const ShellRun run = runShell(app.shellPath(), {"--debug"}, app.environment(), 90000);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 23) << run.output.toStdString()
                                << readText(app.consoleLogPath()).toStdString();
    // The text control's value appears in the shell's debug output, which shows the page the
    // program sent was received.
    EXPECT_TRUE(run.output.contains("Served by the kit")) << run.output.toStdString();
    // The platform the shell reported reaches the program's session, and the program logs it to
    // the console log.
    EXPECT_TRUE(readText(app.consoleLogPath()).contains("registered from linux"));
    EXPECT_TRUE(QFileInfo::exists(app.appDir() + "/vanu_kit/session.py"));
}

TEST(DeveloperMode, WritesThePidFileAndTakesTheAssetsDirectory) {
    PackagedApp app("pass\n");
    // The three positional arguments are the address, the PID file path and the assets folder.
    // Their presence puts the shell in developer mode.
    const QString pidFile = app.path("shell.pid");
    const QString assets = app.path("assets");
    const ShellRun run = runShell(app.shellPath(),
                                  {"tcp://127.0.0.1:1", pidFile, assets, "--debug"},
                                  app.environment(), 30000, "Start-up stage: App", 300);
    EXPECT_FALSE(run.finished) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Vanu app is running in Developer mode"));
    EXPECT_TRUE(run.output.contains("Args contain a path to PID file: " + pidFile));
    EXPECT_TRUE(run.output.contains("Args contain a path assets directory: " + assets));
    EXPECT_FALSE(run.output.contains("unpacking")) << "developer mode unpacks nothing";
    // The PID file holds the process id as text, and any positive number passes.
    const QString pid = readText(pidFile);
    EXPECT_GT(pid.toLongLong(), 0) << pid.toStdString();
    // Developer mode runs from the given assets folder, so no app folder is created.
    EXPECT_FALSE(QFileInfo::exists(app.appDir()));
}

TEST(DeveloperMode, UnwritablePidFileFailsStartUp) {
    // The PID file's parent folders do not exist, so writing the file fails and start-up stops at
    // the Failed stage.
    PackagedApp app("pass\n");
    const ShellRun run =
        runShell(app.shellPath(), {"tcp://127.0.0.1:1", app.path("missing/dir/shell.pid"), "--debug"},
                 app.environment(), 30000, "Start-up stage: Failed", 300);
    EXPECT_FALSE(run.finished) << run.output.toStdString();
}

TEST(CommandLine, VersionAndHelpNeedNoWindow) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY removed there is no X display. Version and help must finish without needing
    // one.
    environment.remove("DISPLAY");
    // VANU_BUILD_DIR is a string macro joined to the literal to form the shell's path.
    const ShellRun version = runShell(VANU_BUILD_DIR "/vanu", {"--version"}, environment);
    EXPECT_TRUE(version.finished && version.exitCode == 0);
    EXPECT_TRUE(version.output.startsWith("vanu ")) << version.output.toStdString();
    const ShellRun help = runShell(VANU_BUILD_DIR "/vanu", {"--help"}, environment);
    EXPECT_TRUE(help.finished && help.exitCode == 0);
    EXPECT_TRUE(help.output.contains("--debug")) << help.output.toStdString();
}

}  // namespace
