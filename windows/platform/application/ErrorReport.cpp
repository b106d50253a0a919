// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace curves::platform {

QString errorBoxText(const QString &what)
{
    if (!what.isEmpty() && what.back() > QLatin1Char('.'))
        return what + QLatin1Char('.');
    return what;
}

void showErrorBox(QWidget *window, const QString &title, const QString &text)
{
    // A window still being created is not on screen yet; the box then belongs to whichever is.
    QWidget *parent =
        window != nullptr && window->isVisible() ? window : QApplication::activeWindow();
    QMessageBox::critical(parent, title, text);
}

} // namespace curves::platform
