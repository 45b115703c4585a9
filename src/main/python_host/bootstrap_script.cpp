/*
 * Holds the Python bootstrap template and fills in its three placeholders. Filling walks the
 * regular-expression matches in order and copies the text between them, so each placeholder is
 * replaced once and inserted values are never scanned again.
 */
#include "main/python_host/bootstrap_script.h"

#include <QRegularExpression>

#include "main/python_host/python_literal.h"

namespace {

// In order, the script: sends ctypes library lookups to an existing path, to the Frameworks folder
// on iOS or to ANDROID_NATIVE_LIBRARY_DIR, and otherwise falls back to the original lookup; opens
// the console log line-buffered and points stdout and stderr at it; connects over TCP when the
// callback address has a colon and over a Unix socket otherwise; replaces sys.exit with a function
// that sends the code and closes the log and socket; points certificate lookups at certifi; and
// runs the module, exiting 0, or 100 after printing the traceback.
const char kTemplate[] = R"PY(import os
import runpy
import socket
import sys
import traceback

os.environ["CRYPTOGRAPHY_OPENSSL_NO_LEGACY"] = "1"
os.environ["OPENBLAS_NUM_THREADS"] = "1"


def initialize_ctypes():
    import ctypes.util
    import pathlib

    def find_library_override_imp(name):
        if name is None:
            return None
        if pathlib.Path(name).exists():
            return name
        if sys.platform == "ios":
            for lf in [
                f"Frameworks/{name}.framework/{name}",
                f"Frameworks/lib{name}.framework/lib{name}",
            ]:
                lib_path = pathlib.Path(sys.executable).parent.joinpath(lf)
                if lib_path.exists():
                    return str(lib_path)
        elif os.getenv("ANDROID_NATIVE_LIBRARY_DIR"):
            for lf in [f"lib{name}.so", f"{name}.so", name]:
                lib_path = pathlib.Path(os.getenv("ANDROID_NATIVE_LIBRARY_DIR")).joinpath(lf)
                if lib_path.exists():
                    return str(lib_path)
        return None

    find_library_original = ctypes.util.find_library

    def find_library_override(name):
        return find_library_override_imp(name) or find_library_original(name)

    ctypes.util.find_library = find_library_override

    cdll_init_original = ctypes.CDLL.__init__

    def cdll_init_override(self, name, *args, **kwargs):
        cdll_init_original(self, find_library_override_imp(name) or name, *args, **kwargs)

    ctypes.CDLL.__init__ = cdll_init_override


initialize_ctypes()

out_file = open("{outLogFilename}", "w+", buffering=1)

callback_socket_addr = os.environ.get("VANU_PYTHON_CALLBACK_SOCKET_ADDR", "")
if ":" in callback_socket_addr:
    callback_host, callback_port = callback_socket_addr.split(":", 1)
    callback_socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    callback_socket.connect((callback_host, int(callback_port)))
else:
    callback_socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    callback_socket.connect(callback_socket_addr)

sys.stdout = sys.stderr = out_file


def vanu_exit(code=0):
    callback_socket.sendall(str(code).encode())
    out_file.close()
    callback_socket.close()


sys.exit = vanu_exit

ex = None
try:
    import certifi

    os.environ["REQUESTS_CA_BUNDLE"] = certifi.where()
    os.environ["SSL_CERT_FILE"] = certifi.where()

    if os.getenv("VANU_PLATFORM") == "android":
        import ssl

        def create_default_context(
            purpose=ssl.Purpose.SERVER_AUTH, *, cafile=None, capath=None, cadata=None
        ):
            return ssl.create_default_context(
                purpose=purpose, cafile=certifi.where(), capath=capath, cadata=cadata
            )

        ssl._create_default_https_context = create_default_context

    sys.argv = {argv}
    runpy.run_module("{module_name}", run_name="__main__")
except Exception as e:
    ex = e
    traceback.print_exception(e)

sys.exit(0 if ex is None else 100)
)PY";

}  // namespace

QString bootstrapScriptTemplate() { return QString::fromUtf8(kTemplate); }

QString buildBootstrapScript(const QString& consoleLogPath, const QString& moduleName,
                             const QStringList& arguments) {
    // The log path goes inside a double-quoted literal: escaping it fully doubles every
    // backslash, and keeps a quote in the path from ending the literal.
    const QString logPath = pythonStringLiteral(consoleLogPath).mid(1).chopped(1);
    const QString argv = pythonArgvLiteral(arguments);

    // The names are listed explicitly, so the braces the template itself uses, such as the
    // f-string fields {name} and {lf}, do not match and pass through unchanged.
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{(outLogFilename|module_name|argv)\})"));
    const QString source = bootstrapScriptTemplate();
    QString script;
    // Only a capacity hint: the module name is not counted, and the string grows if it needs more
    // room.
    script.reserve(source.size() + logPath.size() + argv.size());
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the template text between the previous match and this one; for "a{argv}b" the
        // pieces are "a", then the argv literal, then "b" after the loop.
        script += QStringView(source).mid(last, match.capturedStart() - last);
        const QStringView name = match.capturedView(1);
        // The template already supplies the quotes around the log path and the module name, while
        // the argv literal brings its own brackets and quotes.
        script += name == u"outLogFilename" ? logPath : name == u"module_name" ? moduleName : argv;
        last = match.capturedEnd();
    }
    script += QStringView(source).mid(last);
    return script;
}
