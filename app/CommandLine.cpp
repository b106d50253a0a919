// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace curves {

namespace {

// Screens the command line by hand before Qt sees it, answering with plain text and an exit
// status. One loop walks argv and looks each argument up in three tables of Qt options to learn
// how many arguments it takes, so that an option's value is not judged as an option itself. An
// empty result lets the program go on; 0 or 2 ends it. Once Qt has taken its options out, a second
// check reports the first argument still there.
constexpr const char *kUsage =
    "Использование: curves [--help] [--version] [параметры Qt]\n"
    "Учебная программа о кривых второго порядка и о движении тел в поле тяготения Земли.\n"
    "\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать версию программы и выйти\n"
    "\n"
    "Параметры Qt (-platform, -display, -style и другие) передаются Qt.\n"
    "Рисунки, правила и справочные документы программа берёт из текущего каталога, если в нём\n"
    "есть хотя бы один из её файлов (фон2.bmp, фон3.bmp, спутник2.bmp, 1.txt, e/Новая папка/),\n"
    "иначе из каталога данных установленной программы (../share/curves рядом с каталогом bin).\n"
    "\n"
    "Масштаб всех окон подбирается по экрану главного окна: его содержимое заполняет\n"
    "развёрнутое окно на этом экране (с шагом 0,05, поверх масштаба рабочего стола); если для\n"
    "этого хватает увеличения меньше 1,25, окна остаются в своём размере. Масштаб подбирается\n"
    "заново, когда главное окно переходит на другой экран (например, на проектор) или экран\n"
    "меняет размер или масштаб. Все окна открываются на экране главного окна.\n"
    "  F11                    во весь экран и обратно (окно с фокусом)\n"
    "  Ctrl+плюс (Ctrl+=)     крупнее, все окна, шагами по 10 %, до 3\n"
    "  Ctrl+минус             мельче, до 0,75\n"
    "  Ctrl+0                 подобрать масштаб по экрану главного окна сейчас\n"
    "Масштаб, выбранный клавишами, остаётся и при смене экрана, но не крупнее того, что на нём\n"
    "помещается. Он действует до выхода из программы и нигде не сохраняется.\n";

// Qt's own options, for Qt Gui and Widgets and the X11 window system; Qt takes each with one
// dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-title",         "-icon",   "-name",
    "-visual",
};
// Options without a value: the argument after one of them is judged on its own.
constexpr std::string_view kQtFlags[] = {
    "-reverse", "-widgetcount", "-testability", "-nograb", "-dograb",
};
// Prefixes that include the equals sign. The value sits in the same argument, so such an option
// counts as one; -style is also in the first table for the form with a separate value.
constexpr std::string_view kQtOptionsWithAttachedValue[] = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

// How many arguments a Qt option at argument takes up (the option and its value), or 0 when
// it is none of Qt's.
int qtOptionLength(std::string_view argument)
{
    // Drops one dash of two so that the tables need a single spelling: --platform is looked up as
    // -platform. A bare -- becomes - and matches nothing.
    if (argument.substr(0, 2) == "--")
        argument.remove_prefix(1);
    for (std::string_view option : kQtOptionsWithValue) {
        if (argument == option)
            return 2;
    }
    for (std::string_view option : kQtFlags) {
        if (argument == option)
            return 1;
    }
    for (std::string_view option : kQtOptionsWithAttachedValue) {
        // substr stops at the argument's end, so an argument shorter than the prefix simply
        // compares unequal.
        if (argument.substr(0, option.size()) == option)
            return 1;
    }
    return 0;
}

int reject(const char *argument)
{
    // An empty argument shows only its terminator here and is reported as superfluous, not as an
    // unknown option.
    const char *what = argument[0] == '-' ? "неизвестный параметр" : "лишний аргумент";
    std::fprintf(stderr, "curves: %s «%s»; справка: curves --help\n", what, argument);
    return 2;
}

} // namespace

std::optional<int> checkCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::fputs("curves " CURVES_VERSION "\n", stdout);
            return 0;
        }
        const int length = qtOptionLength(argument);
        if (length == 0)
            return reject(argv[i]);
        // With argc 2, -platform at index 1 needs 1 + 2 = 3 and is refused; with argc 3 its value
        // is present.
        if (i + length > argc) {
            std::fprintf(stderr, "curves: параметру «%s» нужно значение; справка: curves --help\n",
                         argv[i]);
            return 2;
        }
        // The loop's own ++i adds the last step. In "-title --help" this passes over --help, which
        // is the title there and prints no help.
        i += length - 1;
    }
    return std::nullopt;
}

std::optional<int> rejectLeftArguments(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    return reject(argv[1]);
}

} // namespace curves
