// SPDX-License-Identifier: GPL-3.0-or-later
#include "RussianTexts.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct QtText {
    const char *context;
    const char *source;
};

// What a user meets of Qt's own: the rules text's context menu, a message box's buttons, the
// reference document's context menu.
const QtText kMet[] = {
    {"QWidgetTextControl", "&Undo"},     {"QWidgetTextControl", "Cu&t"},
    {"QWidgetTextControl", "&Copy"},     {"QWidgetTextControl", "Select All"},
    {"QPlatformTheme", "Close"},         {"QPlatformTheme", "Cancel"},
    {"RenderViewContextMenuQt", "Back"}, {"RenderViewContextMenuQt", "Copy"},
};

TEST(RussianTexts, QtsOwnTextsAreRussianWhateverTheSessionsLocale)
{
    // The suite runs under whatever locale its caller has; the C locale is the hardest case.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    int argc = 1;
    char name[] = "russian_texts_test";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    EXPECT_EQ(curves::useRussianTexts(application), 2);
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(QLocale().bcp47Name(), QStringLiteral("ru"));
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    for (const QtText &text : kMet) {
        const QString shown = QCoreApplication::translate(text.context, text.source);
        EXPECT_TRUE(shown.contains(cyrillic))
            << text.context << " \"" << text.source << "\" shows \"" << shown.toStdString() << '"';
    }
}

} // namespace
