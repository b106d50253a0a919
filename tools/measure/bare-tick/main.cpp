// SPDX-License-Identifier: GPL-3.0-or-later
// The least an animation tick can cost with Qt Widgets under X: a bare window whose precise
// timer repaints a 40 x 30 child, the satellite's size, in another colour each tick, its
// pictures sent through the X connection as the program sends them. What this costs a CPU
// at an animation window's tick is the floor under that window's own figure.
// Usage: bare-tick INTERVAL_MS
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class Patch : public QWidget {
public:
    using QWidget::QWidget;
    int ticks = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ticks % 2 == 0 ? Qt::black : Qt::white);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || std::atoi(argv[1]) <= 0)
        return 2;
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-tick"));
    window.resize(640, 480);
    Patch patch(&window);
    patch.setGeometry(100, 100, 40, 30);
    window.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(std::atoi(argv[1]));
    QObject::connect(&timer, &QTimer::timeout, &patch, [&patch] {
        ++patch.ticks;
        patch.repaint();
    });
    timer.start();
    return QApplication::exec();
}
