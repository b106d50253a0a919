// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "BuiltInPicture.h"
#include "DocumentPath.h"
#include "LoadBrowser.h"
#include "platform/PageAccessibility.h"

namespace {

using namespace curves::platform;

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a name for a resource fails to load at once
Image *addDiagram(QWidget *client, const QString &name, const QString &resource, QRect place,
                  const QString &spoken)
{
    auto *image = new Image(Image::Fit::Stretched, client);
    image->setObjectName(name);
    image->setAccessibleName(spoken);
    image->setPicture(curves::builtInPicture(resource),
                      QString(resource).replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg")));
    image->setGeometry(place);
    // An explicit hide outlasts the showing of the window; without it all four diagrams would
    // appear with their parent, not just the one FormCreate shows.
    image->hide();
    return image;
}

} // namespace

// Members are built in the order the header declares them, after the Form base, so client() is
// ready for each one. The browser comes from makeBrowser and is named and placed here, but it gets
// no document until FormCreate.
TForm2::TForm2(int referenceCurve, const BrowserMaker &makeBrowser)
    : Form(QStringLiteral("Математическая справка"), clBtnHighlight, Opens::Maximized,
           TitleBar::NoButtons),
      WebBrowser1(makeBrowser(client())),
      Image1(addDiagram(client(), QStringLiteral("Image1"), QStringLiteral(":/curves/circle.jpg"),
                        QRect(1016, 112, 209, 209),
                        QStringLiteral("Чертёж: окружность на координатной сетке, отмеченные на "
                                       "ней точки и пунктирные хорды"))),
      Image2(addDiagram(client(), QStringLiteral("Image2"), QStringLiteral(":/curves/ellipse.jpg"),
                        QRect(664, 40, 345, 241),
                        QStringLiteral("Чертёж: эллипс с осями, полуосями a и b, фокусами F1 и F2 "
                                       "и точкой M; сумма расстояний от M до фокусов равна 2a"))),
      Image3(addDiagram(client(), QStringLiteral("Image3"), QStringLiteral(":/curves/parabola.jpg"),
                        QRect(688, 312, 241, 177),
                        QStringLiteral("Чертёж: парабола с фокусом F, директрисой и точкой M, "
                                       "равноудалённой от фокуса и от директрисы"))),
      Image4(addDiagram(client(), QStringLiteral("Image4"),
                        QStringLiteral(":/curves/hyperbola.jpg"), QRect(928, 360, 257, 217),
                        QStringLiteral("Чертёж: гипербола с асимптотами, фокусами F1 и F2 и точкой "
                                       "M; разность расстояний от M до фокусов равна 2a"))),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(904, 672, 75, 25),
                         [this] { BitBtn1Click(); })),
      referenceCurve_(referenceCurve)
{
    setDesignedPlace(266, 181, 696, 480);

    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Справочный документ"));
    place(WebBrowser1, 16, 16, 633, 678);
}

// The constructor's default maker. A caller that passes its own maker bypasses both the loading of
// the module and the focus setup done here.
curves::Browser *TForm2::loadedBrowser(QWidget *parent)
{
    curves::Browser *browser = curves::loadBrowser(parent);
    readPageFocusThroughView(browser);
    return browser;
}

void TForm2::FormCreate()
{
    struct Row {
        QString document;
        Image *picture;
        int height;
        int width;
    };
    // Each curve's document by its path on drive E (the first path is drive-relative), and
    // the diagram shown beside it with the size it takes.
    const Row rows[] = {
        {QStringLiteral("e:Новая папка\\окружность.mht"), Image1, 217, 217},
        {QStringLiteral("e:\\Новая папка\\эллипс.mht"), Image2, 241, 345},
        {QStringLiteral("e:\\Новая папка\\прабола.mht"), Image3, 177, 241},
        {QStringLiteral("e:\\Новая папка\\гипербола.mht"), Image4, 217, 257},
    };
    // The choice counts from 1 and the array from 0, so this check must come before the indexing:
    // 0 would read before the first row and 5 past the last.
    if (referenceCurve_ < 1 || referenceCurve_ > 4)
        return;
    const Row &row = rows[referenceCurve_ - 1];
    WebBrowser1->navigate(curves::documentPath(row.document));
    row.picture->show();
    // Each step changes one measure and reads the other three back from the widget. The circle
    // starts at 1016, 112 with 209 by 209, becomes 209 by 217, then 217 by 217, moves to 1016, 45
    // and ends at 670, 45.
    row.picture->resize(row.picture->width(), row.height);
    row.picture->resize(row.width, row.picture->height());
    row.picture->move(row.picture->x(), 45);
    row.picture->move(670, row.picture->y());
}

// Hands the factor on to the browser alone; the diagrams and the button are not touched here.
void TForm2::zoomedTo(double factor)
{
    WebBrowser1->setZoom(factor);
}

void TForm2::BitBtn1Click()
{
    close();
}
