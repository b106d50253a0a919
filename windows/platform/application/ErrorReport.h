// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace curves::platform {

// The text of an error box: the exception's text, with a full stop appended when its last
// character sorts after the full stop (so none follows '.', ' ', ')', '"' or '\'').
QString errorBoxText(const QString &what);

// Shows one error to the user. The program's own shows a critical QMessageBox; tests put in
// one that records the text instead of blocking.
using ErrorReporter = std::function<void(QWidget *window, const QString &text)>;

// The box every failure ends in: caption the application's title, critical icon.
void showErrorBox(QWidget *window, const QString &title, const QString &text);

} // namespace curves::platform
