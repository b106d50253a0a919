// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that opens a window like the main window (navy, maximized,
// covering the screen where no window manager maximizes it): the yardstick the program's
// start-up time is measured against.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(window.screen()->availableGeometry().size());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return application.exec();
}
