// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "BuiltInPicture.h"
#include "DocumentPath.h"
#include "LoadBrowser.h"
#include "platform/accessibility/PageAccessibility.h"
#include "platform/application/Guard.h"
#include "platform/controls/Mnemonic.h"

#include <QFile>
#include <QKeyEvent>

namespace {

using namespace curves::platform;

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a name for a resource fails to load at once
Image *addDiagram(QWidget *client, const QString &name, const QString &resource, QRect place,
                  const QString &spoken)
{
    // The client widget is the parent and so owns the image.
    auto *image = new Image(Image::Fit::Stretched, client);
    image->setObjectName(name);
    image->setAccessibleName(spoken);
    image->setPicture(curves::builtInPicture(resource),
                      QString(resource).replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg")));
    image->setGeometry(place);
    // All four diagrams start hidden; FormCreate shows the one that was chosen.
    image->hide();
    return image;
}

QPushButton *addButton(QWidget *client, const char *name, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, client);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

// Each curve's document by its path on drive E (the first path is drive-relative), and its
// name, the built-in picture of its diagram and the size the window shows that at.
struct Document {
    QString path;
    QString name;
    QString diagram;
    // Used twice: FormCreate resizes the diagram on screen to it, and handoutsOf gives it to the
    // handout as the diagram's size.
    QSize shown;
};
// The order is the numbering of the curves: entry referenceCurve - 1 belongs to the choice, so 3
// finds the parabola at index 2. The arrays of Image1 to Image4 below are indexed the same way and
// must keep the same order.
const Document kDocuments[] = {
    {QStringLiteral("e:Новая папка\\окружность.mht"),
     QStringLiteral("Окружность"),
     QStringLiteral(":/curves/circle@2x.jpg"),
     {217, 217}},
    {QStringLiteral("e:\\Новая папка\\эллипс.mht"),
     QStringLiteral("Эллипс"),
     QStringLiteral(":/curves/ellipse@2x.jpg"),
     {345, 241}},
    {QStringLiteral("e:\\Новая папка\\прабола.mht"),
     QStringLiteral("Парабола"),
     QStringLiteral(":/curves/parabola@2x.jpg"),
     {241, 177}},
    {QStringLiteral("e:\\Новая папка\\гипербола.mht"),
     QStringLiteral("Гипербола"),
     QStringLiteral(":/curves/hyperbola@2x.jpg"),
     {257, 217}},
};

QByteArray resourceBytes(const QString &resource)
{
    QFile file(resource);
    // A resource that cannot be opened gives empty bytes instead of an error, so the handout is
    // still put together.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window of the curve at `index` hands out; its diagram as the window shows it.
curves::print::Handouts handoutsOf(int index, const Image *diagram)
{
    using curves::Handout;
    // The index is not checked here; the constructor calls this only for choices 1 to 4, which
    // give 0 to 3.
    const Document &document = kDocuments[index];
    Handout whole;
    whole.documents = {curves::documentPath(document.path)};
    whole.heading = document.name;
    whole.diagram = resourceBytes(document.diagram);
    whole.diagramSize = document.shown;
    // The caption is the text a screen reader gets for the diagram, so a change to the accessible
    // name also changes the handout.
    whole.diagramCaption = diagram->accessibleName();
    // The worksheet shares the document path with the full handout but sets no diagram.
    Handout worksheet;
    worksheet.kind = Handout::Kind::Worksheet;
    worksheet.documents = whole.documents;
    worksheet.heading = document.name + QStringLiteral(" — лист задач");
    // Copied once the worksheet's kind is set, so only the documents and the heading have to be
    // replaced. Its list ends up with the paths of all four curves.
    Handout allCurves = worksheet;
    allCurves.documents.clear();
    for (const Document &each : kDocuments)
        allCurves.documents << curves::documentPath(each.path);
    allCurves.heading = QStringLiteral("Кривые второго порядка — лист задач");
    return {document.name, whole, worksheet, allCurves};
}

} // namespace

// Members are initialised in the order the class declares them, so the browser maker runs first,
// before the diagrams and buttons exist. The document itself is not opened here but in FormCreate.
TForm2::TForm2(int referenceCurve, const BrowserMaker &makeBrowser,
               curves::print::Questions questions)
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
      PrintButton(
          addButton(client(), "PrintButton", QStringLiteral("&Печать…"), QRect(664, 672, 80, 25))),
      PdfButton(addButton(client(), "PdfButton", QStringLiteral("&Сохранить как PDF…"),
                          QRect(750, 672, 148, 25))),
      WorksheetButton(addButton(client(), "WorksheetButton", QStringLiteral("&Лист задач…"),
                                QRect(664, 640, 110, 25))),
      referenceCurve_(referenceCurve)
{
    setDesignedPlace(266, 181, 696, 480);

    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Справочный документ"));
    place(WebBrowser1, 16, 16, 633, 678);

    // Tab goes as the buttons read: the worksheet's above, then the row with "Назад".
    setTabOrder(WorksheetButton, PrintButton);
    // Each call links one pair, and each pair begins where the last one ended, which makes a
    // single chain of four buttons.
    setTabOrder(PrintButton, PdfButton);
    setTabOrder(PdfButton, BitBtn1);
    // Read out in Russian letters, as the reader would spell the Latin ones.
    PdfButton->setAccessibleName(QStringLiteral("Сохранить как ПДФ…"));
    // For a choice outside 1 to 4 the window still opens, but its three handout buttons are
    // disabled and handouts_ stays null. The early return also keeps the table and the diagram
    // array from being read out of range.
    const bool known = referenceCurve >= 1 && referenceCurve <= 4;
    for (QPushButton *button : {PrintButton, PdfButton, WorksheetButton})
        button->setEnabled(known);
    if (!known)
        return;
    const Image *diagrams[] = {Image1, Image2, Image3, Image4};
    handouts_ = std::make_unique<curves::print::HandoutCommands>(
        this, WebBrowser1, handoutsOf(referenceCurve - 1, diagrams[referenceCurve - 1]),
        std::move(questions));
    // The click handlers use handouts_ without a check, so they are connected only after it has
    // been created.
    onEvent(PrintButton, &QPushButton::clicked, this, [this] { handouts_->print(); });
    onEvent(PdfButton, &QPushButton::clicked, this, [this] { handouts_->savePdf(); });
    onEvent(WorksheetButton, &QPushButton::clicked, this, [this] { handouts_->worksheet(); });
}

bool TForm2::controlKey(const QKeyEvent &event)
{
    // The keypad flag is ignored, but any other modifier beside Ctrl rules the key out, so
    // Ctrl+Shift+P is not taken. Without handouts there is nothing to print or save.
    if (!handouts_ || (event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    // The key of P or S whatever the layout: on the Russian one they give "з" and "ы".
    const auto onKey = [&event](Qt::Key latin, QChar russian) {
        // The Latin key code is tried first, then the physical key. A scan code of 0 means that
        // none is known, so it is never compared.
        return event.key() == latin ||
               (event.nativeScanCode() != 0 &&
                event.nativeScanCode() == curves::platform::russianLayoutKeyCode(russian));
    };
    // The shortcut clicks the button instead of calling the handouts directly, so both ways run
    // the same handler and a disabled button ignores the shortcut too.
    if (onKey(Qt::Key_P, u'з'))
        PrintButton->click();
    else if (onKey(Qt::Key_S, u'ы'))
        PdfButton->click();
    else
        return false;
    return true;
}

curves::Browser *TForm2::loadedBrowser(QWidget *parent)
{
    // This is the default maker. A caller that passes its own to the constructor skips the page
    // focus step as well as the module.
    curves::Browser *browser = curves::loadBrowser(parent);
    readPageFocusThroughView(browser);
    return browser;
}

void TForm2::FormCreate()
{
    // The same range as in the constructor: an unknown choice opens no document and leaves every
    // diagram hidden.
    if (referenceCurve_ < 1 || referenceCurve_ > 4)
        return;
    const Document &document = kDocuments[referenceCurve_ - 1];
    Image *const pictures[] = {Image1, Image2, Image3, Image4};
    Image *picture = pictures[referenceCurve_ - 1];
    WebBrowser1->navigate(curves::documentPath(document.path));
    picture->show();
    // Each resize changes one dimension and keeps the other, so the two together give the size in
    // the table: the circle goes from 209 by 209 to 217 by 217.
    picture->resize(picture->width(), document.shown.height());
    picture->resize(document.shown.width(), picture->height());
    // The two moves likewise set one coordinate each. Whatever place a diagram was built at, it
    // ends at (670, 45).
    picture->move(picture->x(), 45);
    picture->move(670, picture->y());
}

void TForm2::zoomedTo(double factor)
{
    WebBrowser1->setZoom(factor);
}

void TForm2::BitBtn1Click()
{
    close();
}
