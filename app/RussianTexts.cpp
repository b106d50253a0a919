// SPDX-License-Identifier: GPL-3.0-or-later
#include "RussianTexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace curves {

int useRussianTexts(QCoreApplication &application)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int found = 0;
    // "qt" gathers Qt's base and toolkit catalogues; the engine's menus have their own.
    for (const QString &catalogue : {QStringLiteral("qt"), QStringLiteral("qtwebengine")}) {
        auto *translator = new QTranslator(&application);
        if (translator->load(russian, catalogue, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            ++found;
        } else {
            delete translator;
        }
    }
    return found;
}

} // namespace curves
