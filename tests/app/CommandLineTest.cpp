// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, run as a process without any display: its own options, Qt's options,
// and what it says when there is no display to connect to.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Run {
    const char *name;
    QStringList arguments; // ":DEAD" stands for a display number no X server has
    int exitCode;
    QString out; // what stdout starts with
    QString err; // the whole of stderr; one line starting so when it does not end the line
    const char *display = nullptr; // the environment's DISPLAY, none if null
};

// A display number without a server's socket or lock file.
QString deadDisplay()
{
    // The first number with neither a socket nor a lock file wins: if 917 has a socket and 918 has
    // nothing, the result is ":918".
    for (int number = 917; number < 1000; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    // Empty when all 83 numbers from 917 to 999 are taken; the test stops on that before starting
    // anything.
    return {};
}

void PrintTo(const Run &run, std::ostream *out)
{
    *out << run.name;
}

class CommandLine : public ::testing::TestWithParam<Run> {};

TEST_P(CommandLine, EndsWithItsStatusAndMessage)
{
    const QString dead = deadDisplay();
    ASSERT_FALSE(dead.isEmpty());
    const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    if (GetParam().display != nullptr)
        environment.insert(
            QStringLiteral("DISPLAY"),
            QString::fromLatin1(GetParam().display).replace(QStringLiteral(":DEAD"), dead));

    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral(":DEAD"), dead);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CURVES_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";

    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(program.exitCode(), GetParam().exitCode) << err.toStdString();
    EXPECT_EQ(out.left(GetParam().out.size()), GetParam().out);
    const QString expected = QString(GetParam().err).replace(QStringLiteral(":DEAD"), dead);
    if (expected.isEmpty() || expected.endsWith(u'\n')) {
        EXPECT_EQ(err, expected);
    } else {
        EXPECT_EQ(err.left(expected.size()), expected);
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    }
}

const QString kToHelp = QStringLiteral("; справка: curves --help\n");
const QString kNeedsSession = QStringLiteral("; запустите программу в графическом сеансе\n");

INSTANTIATE_TEST_SUITE_P(
    App, CommandLine,
    testing::Values(
        Run{"Help", {"--help"}, 0, "Использование: curves [--help] [--version]", ""},
        Run{"Version", {"--version"}, 0, "curves " CURVES_VERSION "\n", ""},
        Run{"HelpAfterQtOptions", {"-style", "Fusion", "--help"}, 0, "Использование: curves", ""},
        Run{"UnknownOption",
            {"--bogus", "--help"},
            2,
            "",
            "curves: неизвестный параметр «--bogus»" + kToHelp},
        Run{"StrayArgument", {"урок.txt"}, 2, "", "curves: лишний аргумент «урок.txt»" + kToHelp},
        Run{"UnknownAfterQtOptions",
            {"-platform", "offscreen", "-qwindowtitle", "-x", "-reverse", "-x"},
            2,
            "",
            "curves: неизвестный параметр «-x»" + kToHelp},
        Run{"QtOptionWithoutValue",
            {"-reverse", "-display"},
            2,
            "",
            "curves: параметру «-display» нужно значение" + kToHelp},
        // -display belongs to the X11 window system; another one leaves it unused.
        Run{"QtOptionOfAnotherWindowSystem",
            {"-platform", "offscreen", "-display", ":0"},
            2,
            "",
            "curves: неизвестный параметр «-display»" + kToHelp},
        Run{"NoDisplay",
            {},
            1,
            "",
            "curves: нет дисплея: переменная DISPLAY не задана" + kNeedsSession},
        Run{"DeadDisplay",
            {"-display", ":DEAD"},
            1,
            "",
            "curves: нет связи с дисплеем «:DEAD»" + kNeedsSession},
        Run{"DeadDisplayOfTheEnvironment",
            {},
            1,
            "",
            "curves: нет связи с дисплеем «:DEAD»" + kNeedsSession,
            ":DEAD"},
        Run{"EmptyDisplayOfTheEnvironment",
            {},
            1,
            "",
            "curves: нет дисплея: переменная DISPLAY не задана" + kNeedsSession,
            ""},
        // Not the display's fault: Qt's reason is passed on.
        Run{"WindowSystemThatIsNotThere",
            {"-platform", "bogus", "-display", ":DEAD"},
            1,
            "",
            "curves: не удалось запустить оконную систему: "}),
    [](const testing::TestParamInfo<Run> &info) { return std::string(info.param.name); });

} // namespace
