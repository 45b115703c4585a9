/*
 * Checks how the Python host turns arguments, paths and a module name into Python source, and how
 * it reads an exit code back from text. The literal tests use a real Python to evaluate the
 * generated text instead of comparing strings by hand. Round-tripping through Python proves that
 * quotes, backslashes, control characters and non-ASCII survive exactly.
 */
#include <gtest/gtest.h>

#include "main/python_host/bootstrap_script.h"
#include "main/python_host/python_app_run.h"
#include "main/python_host/python_literal.h"
#include "support/shell_process.h"

namespace {

// Python itself decides what our literals denote.
QStringList evaluatedByPython(const QString& listLiteral) {
    // The first process evaluates the literal and prints the resulting list as JSON, so the values
    // leave Python as escaped text rather than raw output.
    const QByteArray json = runSystemPython(
        "import ast, json, sys; print(json.dumps(ast.literal_eval(sys.argv[1])))", {listLiteral});
    const QByteArray back = runSystemPython(
        "import json, sys\nfor s in json.loads(sys.argv[1]): sys.stdout.write(s + '\\x00')",
        {QString::fromUtf8(json)});
    // Each value ends with a NUL, so empty strings and embedded newlines stay separate: ["a",""]
    // comes back as "a\0\0", which splits into "a", "", "".
    QStringList values = QString::fromUtf8(back).split(QChar(0));
    // Drops the empty piece after the final NUL.
    values.removeLast();
    return values;
}

// The cases cover a trailing backslash, a lone backslash, control characters, a line separator and
// a brace text that looks like a placeholder; the empty string last checks that nothing is
// dropped.
TEST(PythonLiteral, ArgvLiteralDenotesEveryArgumentExactly) {
    const QStringList arguments{"plain",
                                "say \"hi\"",
                                "C:\\dir\\",
                                "\\",
                                "line\nbreak\r\ttab",
                                QString::fromUtf8("Zoë 東京 \xF0\x9F\x98\x80"),
                                QString(QChar(0x01)) + QChar(0x7f) + QChar(0x2028),
                                "{argv}",
                                ""};
    EXPECT_EQ(evaluatedByPython(pythonArgvLiteral(arguments)), arguments);
}

// An empty list still yields one element, an empty program name; the output has no spaces after
// commas.
TEST(PythonLiteral, NoArgumentsGiveOneEmptyProgramName) {
    EXPECT_EQ(pythonArgvLiteral({}), "[\"\"]");
    EXPECT_EQ(pythonArgvLiteral({"a", "b"}), "[\"a\",\"b\"]");
}

// The path itself contains "{argv}". Because that text is not replaced after the path is inserted,
// placeholders are filled in a single pass.
TEST(BootstrapScript, FillsThePlaceholdersOnce) {
    const QString script = buildBootstrapScript("C:\\Users\\me\\{argv}\\console.log", "main",
                                                {"--debug", "x\\"});
    EXPECT_TRUE(script.contains("open(\"C:\\\\Users\\\\me\\\\{argv}\\\\console.log\", \"w+\""))
        << script.toStdString();
    EXPECT_TRUE(script.contains("sys.argv = [\"--debug\",\"x\\\\\"]"));
    EXPECT_TRUE(script.contains("runpy.run_module(\"main\", run_name=\"__main__\")"));
    // Both placeholder names must be gone after filling.
    EXPECT_FALSE(script.contains("{outLogFilename}"));
    EXPECT_FALSE(script.contains("{module_name}"));
    // The f-strings of the library lookup are not placeholders.
    EXPECT_TRUE(script.contains("f\"Frameworks/{name}.framework/{name}\""));
}

// compile only parses the script, so this checks that the quote, backslash and newline in the path
// and arguments are escaped well enough to parse.
TEST(BootstrapScript, IsValidPythonEvenForAwkwardPaths) {
    const QString script =
        buildBootstrapScript("/tmp/we\"ird\\path\n/console.log", "main", {"a\"b", "c\\"});
    runSystemPython("import sys; compile(sys.argv[1], 'bootstrap', 'exec')", {script});
}

struct ExitCodeCase {
    QByteArray text;
    int code;
};

TEST(PythonAppRun, ExitCodeTextReadsAsDecimalOrZero) {
    // Surrounding whitespace and a minus sign are accepted. Empty text, fractions and trailing
    // letters all read as 0.
    const ExitCodeCase cases[] = {{"0", 0},     {"3", 3},    {" 100\n", 100}, {"", 0},
                                  {"abc", 0},   {"1.5", 0},  {"-2", -2},      {"12x", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseExitCode(c.text), c.code) << c.text.toStdString();
    }
}

}  // namespace
