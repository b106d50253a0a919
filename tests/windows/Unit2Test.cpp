// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"
#include "BlankBrowser.h"
#include "DocumentPath.h"
#include "Error.h"
#include "LoadBrowser.h"
#include "TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using curves::platform::createForm;

// Records where it was sent; told to, fails the way a refused Navigate call does.
class StandInBrowser : public curves::Browser {
public:
    // Borrows the list instead of copying it. The list is a fixture member, so it outlives the
    // form that each test holds as a local.
    StandInBrowser(QWidget *parent, QStringList &asked, bool refuse)
        : Browser(parent), asked_(asked), refuse_(refuse)
    {
    }

    void navigate(const QString &path) override
    {
        // Recorded before the throw, so a refused request still appears in the list.
        asked_ << path;
        if (refuse_)
            throw curves::Error("Navigation refused");
    }
    QString title() const override { return {}; }
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    void setZoom(double) override {}

private:
    QStringList &asked_;
    bool refuse_;
};

class ReferenceWindow : public ::testing::Test {
protected:
    // Tests read asked_ and errors_ as soon as this returns, so they rely on the form navigating
    // while it is being created.
    std::unique_ptr<TForm2> open(int referenceCurve, bool refuse = false)
    {
        return createForm<TForm2>(referenceCurve, [this, refuse](QWidget *parent) {
            return new StandInBrowser(parent, asked_, refuse);
        });
    }

    // Index i holds Image i+1, the same order as designed_.
    static std::vector<curves::platform::Image *> pictures(const TForm2 &form)
    {
        return {form.Image1, form.Image2, form.Image3, form.Image4};
    }

    // The design places of Image1 to Image4.
    const std::vector<QRect> designed_{QRect(1016, 112, 209, 209), QRect(664, 40, 345, 241),
                                       QRect(688, 312, 241, 177), QRect(928, 360, 257, 217)};
    QStringList asked_;
    RecordedErrors errors_;
};

struct Row {
    int referenceCurve;
    const char *document; // as mapped from the drive-letter path; empty: none asked for
    int picture;          // 1 to 4; 0: all stay hidden
    // Compared only for the chosen picture, so rows with picture 0 leave it empty.
    QRect shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace; failures
// then name the curve instead of dumping bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << "curve " << row.referenceCurve;
}

// Adding the parameter here keeps ReferenceWindow itself usable by the plain TEST_F cases.
class ReferenceWindowRow : public ReferenceWindow, public ::testing::WithParamInterface<Row> {};

TEST_P(ReferenceWindowRow, ShowsTheCurvesDocumentAndDiagram)
{
    const Row &row = GetParam();
    const auto form = open(row.referenceCurve);

    // The whole list is compared, so a second navigation fails the row as surely as a wrong path.
    if (*row.document == '\0')
        EXPECT_TRUE(asked_.isEmpty());
    else
        EXPECT_EQ(asked_, QStringList{QString::fromUtf8(row.document)});
    const auto images = pictures(*form);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(images[i]->objectName().toStdString());
        // Row.picture counts from 1 and i from 0: picture 2 selects i = 1, and 0 matches nothing.
        const bool chosen = i + 1 == row.picture;
        // isHidden() tells the widget's own state, whereas isVisible() would also need the window
        // to be on screen.
        EXPECT_EQ(!images[i]->isHidden(), chosen);
        EXPECT_EQ(images[i]->geometry(), chosen ? row.shown : designed_[i]);
        EXPECT_FALSE(images[i]->picture().isNull());
    }
    EXPECT_TRUE(errors_.texts.empty());
}

// The chosen diagram's corner goes to (670, 45); only Image1 changes size too, from 209 by 209 to
// 217 by 217. Curves 0, 5 and -1 lie just outside the range 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Curves, ReferenceWindowRow,
    ::testing::Values(Row{1, "e/Новая папка/окружность.mht", 1, QRect(670, 45, 217, 217)},
                      Row{2, "e/Новая папка/эллипс.mht", 2, QRect(670, 45, 345, 241)},
                      Row{3, "e/Новая папка/прабола.mht", 3, QRect(670, 45, 241, 177)},
                      Row{4, "e/Новая папка/гипербола.mht", 4, QRect(670, 45, 257, 217)},
                      Row{0, "", 0, {}}, Row{5, "", 0, {}}, Row{-1, "", 0, {}}));

TEST_F(ReferenceWindow, DiagramsAreTheBuiltInPicturesAtTheirOwnSizes)
{
    const auto form = open(0);
    // Pixel sizes of the pictures, not of the widgets: Image1 holds 128 by 128 in a 209 by 209
    // place.
    const std::vector<QSize> sizes{{128, 128}, {341, 272}, {300, 250}, {300, 300}};
    const auto images = pictures(*form);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(images[i]->picture().size(), sizes[i]);
}

TEST_F(ReferenceWindow, EachDiagramIsAnImageNamedAfterItsCurve)
{
    const auto form = open(0);
    const QStringList curves{QStringLiteral("окружность"), QStringLiteral("эллипс"),
                             QStringLiteral("парабола"), QStringLiteral("гипербола")};
    const auto images = pictures(*form);
    for (int i = 0; i < 4; ++i) {
        // Qt keeps ownership of the returned interface, so it is not deleted here.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(images[i]);
        EXPECT_EQ(node->role(), QAccessible::Graphic);
        EXPECT_TRUE(node->text(QAccessible::Name).contains(curves[i]))
            << node->text(QAccessible::Name).toStdString();
    }
}

TEST_F(ReferenceWindow, RefusedNavigationIsReportedAndSkipsTheRestOfTheRow)
{
    // Curve 2 would otherwise show and move Image2, so the checks on Image2 prove that the error
    // cut the work short.
    const auto form = open(2, true);

    EXPECT_EQ(asked_, QStringList{QStringLiteral("e/Новая папка/эллипс.mht")});
    // The report ends with a full stop that the thrown text lacks.
    EXPECT_EQ(errors_.texts, std::vector<QString>{QStringLiteral("Navigation refused.")});
    EXPECT_TRUE(form->Image2->isHidden());
    EXPECT_EQ(form->Image2->geometry(), designed_[1]);
}

TEST_F(ReferenceWindow, IsTheDesignedWindow)
{
    const auto form = open(1);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Математическая справка"));
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    // testFlags() needs both the minimise and maximise bits, while a plain & would pass with one.
    EXPECT_TRUE(form->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(form->client()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form->WebBrowser1->geometry(), QRect(16, 16, 633, 678));
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(904, 672, 75, 25));
    EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("&Назад"));
}

TEST_F(ReferenceWindow, MissingModuleLeavesANoticeAndNavigatesNowhere)
{
    QWidget parent;
    curves::Browser *browser = curves::loadBrowser(&parent, QStringLiteral("/nonexistent/module"));

    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->parent(), &parent);
    // A throw here would count as a refused navigation and keep the form from showing its diagram.
    EXPECT_NO_THROW(
        browser->navigate(curves::documentPath(QStringLiteral("e:\\Новая папка\\эллипс.mht"))));
    const auto labels = browser->findChildren<QLabel *>();
    // Stops the test before front() could run on an empty list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), curves::browserMissingNotice());
}

} // namespace

namespace {

// Ctrl+P and Ctrl+S by their keys whatever the layout: the Latin letter, or on the Russian
// layout the key's code with the letter it gives there.
struct CommandKey {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 keyCode; // X11 numbering, 0 for none
    QString asked;   // the title of the question that follows; empty: the key does nothing
};

void PrintTo(const CommandKey &key, std::ostream *out)
{
    *out << key.name;
}

const CommandKey kCommandKeys[] = {
    {"CtrlP", Qt::Key_P, Qt::ControlModifier, 33, QStringLiteral("Печать")},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, 39, QStringLiteral("Сохранить как PDF")},
    {"CtrlZeOnTheRussianLayout", u'З', Qt::ControlModifier, 33, QStringLiteral("Печать")},
    {"CtrlYeruOnTheRussianLayout", u'Ы', Qt::ControlModifier, 39,
     QStringLiteral("Сохранить как PDF")},
    {"CtrlShiftP", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, 33, {}},
    {"AltP", Qt::Key_P, Qt::AltModifier, 33, {}},
    {"CtrlOtherKey", Qt::Key_D, Qt::ControlModifier, 40, {}},
};

class ReferenceWindowKeys : public ::testing::TestWithParam<CommandKey> {};

TEST_P(ReferenceWindowKeys, CtrlPPrintsAndCtrlSSavesOnTheirKeysInAnyLayout)
{
    const CommandKey &key = GetParam();
    QStringList asked;
    curves::print::Questions questions = curves::print::windowQuestions();
    questions.answers = [&asked](QWidget *, const QString &title) -> std::optional<bool> {
        asked << title;
        return std::nullopt;
    };
    const auto form = createForm<TForm2>(
        2, [](QWidget *parent) { return new BlankBrowser(parent); }, questions);
    form->show();
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.keyCode, 0, 0);
    QApplication::sendEvent(form->WebBrowser1, &press);
    EXPECT_EQ(asked, key.asked.isEmpty() ? QStringList() : QStringList{key.asked});
}

INSTANTIATE_TEST_SUITE_P(, ReferenceWindowKeys, ::testing::ValuesIn(kCommandKeys),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReferenceWindowHandouts, AreOfferedOnlyForACurve)
{
    for (int curve : {0, 1, 4, 5}) {
        const auto form =
            createForm<TForm2>(curve, [](QWidget *parent) { return new BlankBrowser(parent); });
        const bool known = curve >= 1 && curve <= 4;
        for (QPushButton *button : {form->PrintButton, form->PdfButton, form->WorksheetButton})
            EXPECT_EQ(button->isEnabled(), known) << curve;
    }
}

} // namespace
