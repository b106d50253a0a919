// SPDX-License-Identifier: GPL-3.0-or-later
// The bare Qt Widgets program that opens a window showing what the main window shows (navy,
// maximized, covering the screen where no window manager maximizes it; the same menu,
// captions, picture and button, in the same faces): the yardstick the program's start-up
// time is measured against, so that what is left over is the program's own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

QFont serif(bool boldItalic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(19);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

void addCaption(QWidget *parent, const QRect &place, const char *text, QColor colour,
                bool boldItalic)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(serif(boldItalic));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(place);
}

void addMenus(QMenuBar *bar)
{
    QMenu *physics = bar->addMenu(QStringLiteral("Физические явления"));
    for (const char *item :
         {"Движение по окружности", "Движение по эллиптической траектории",
          "Движение по параболической траектории", "Движение по гиперболической траектории",
          "Эксперимент", "Модели превращения"})
        physics->addAction(QString::fromUtf8(item));
    QMenu *curves = bar->addMenu(QStringLiteral("Математическая справка"))
                        ->addMenu(QStringLiteral("Кривые второго порядка"));
    for (const char *item : {"Окружность", "Эллипс", "Парабола", "Гипербола"})
        curves->addAction(QString::fromUtf8(item));
    bar->addMenu(QStringLiteral("Помощь"))->addAction(QStringLiteral("Правила пользования"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Кривые второго порядка"));
    addMenus(window.menuBar());
    auto *client = new QWidget;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    auto *picture = new QLabel(client);
    picture->setPixmap(QPixmap(QStringLiteral(CURVES_MAIN_PICTURE)));
    picture->setGeometry(312, 64, 337, 401);
    addCaption(client, QRect(344, 488, 280, 88),
               "Кривые второго порядка. Модели движения по круговой, эллиптической, "
               "параблической, гиперболической траектории.",
               Qt::cyan, true);
    addCaption(client, QRect(680, 112, 164, 22), "Цели приложения:", Qt::white, true);
    addCaption(client, QRect(664, 144, 352, 84),
               "дать пользователь справочный материал по математике; Показать модели движения "
               "тел в поле гравитационного тяготения на примере Земли.",
               Qt::white, false);
    (new QPushButton(QStringLiteral("&Выход"), client))->setGeometry(896, 640, 89, 33);

    window.resize(window.screen()->availableGeometry().size());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return application.exec();
}
