// The reference window with the real browser module, loaded late as in the program.
#include "LoadBrowser.h"
#include "Unit2.h"

#include <QAccessible>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using curves::platform::Application;
using curves::platform::createForm;

class ReferenceBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::instance().setErrorReporter(
            [this](QWidget *, const QString &text) { errors_ << text; });
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(CURVES_ASSETS_DIR)));
    }

    void TearDown() override { QDir::setCurrent(startDir_); }

    // Opens the window as the program does, noting when the browser has finished loading.
    std::unique_ptr<TForm2> open(int referenceCurve)
    {
        return createForm<TForm2>(referenceCurve, [this](QWidget *parent) {
            curves::Browser *browser = curves::loadBrowser(parent);
            browser->setLoadFinishedHandler([this](bool ok) {
                finished_ = ok;
                loop_.quit();
            });
            return browser;
        });
    }

    // Whether the document was shown, or nothing if loading did not finish in time.
    std::optional<bool> waitForLoad()
    {
        if (!finished_) {
            QTimer::singleShot(30000, &loop_, &QEventLoop::quit);
            loop_.exec();
        }
        return finished_;
    }

    static void wait(int milliseconds)
    {
        QEventLoop pause;
        QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
        pause.exec();
    }

    const QString startDir_ = QDir::currentPath();
    QEventLoop loop_;
    std::optional<bool> finished_;
    QStringList errors_;
};

TEST_F(ReferenceBrowser, ShowsAShippedDocument)
{
    const auto form = open(2);
    form->show();

    EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Эллипс"));
    EXPECT_FALSE(form->Image2->isHidden());
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(ReferenceBrowser, MissingDocumentIsTheBrowsersMatter)
{
    QTemporaryDir empty;
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    const auto form = open(4);
    form->show();

    EXPECT_EQ(waitForLoad(), std::optional<bool>(false));
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_FALSE(form->Image4->isHidden());
}

// A document that links to the network, clicked by the user: the engine may follow the link,
// but the request must not leave the machine.
TEST_F(ReferenceBrowser, DocumentReachesNoNetwork)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    QTemporaryDir run;
    ASSERT_TRUE(QDir(run.path()).mkpath(QStringLiteral("e/Новая папка")));
    QFile document(run.filePath(QStringLiteral("e/Новая папка/окружность.mht")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(QStringLiteral("MIME-Version: 1.0\r\n"
                                  "Content-Type: multipart/related; boundary=\"b\"\r\n\r\n"
                                  "--b\r\nContent-Type: text/html\r\n"
                                  "Content-Location: file:///doc.html\r\n\r\n"
                                  "<title>Сеть</title><body style=\"margin:0\">"
                                  "<a href=\"%1\" style=\"display:block;height:600px\">link</a>"
                                  "\r\n--b--\r\n")
                       .arg(remote)
                       .toUtf8());
    document.close();
    ASSERT_TRUE(QDir::setCurrent(run.path()));

    const auto form = open(1);
    form->show();
    ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Сеть"));
    wait(300); // the first frame, so that the click lands on the link
    const QPoint onLink(100, 100);
    QWidget *target = form->WebBrowser1->childAt(onLink);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form->WebBrowser1, onLink));
    wait(1000);

    EXPECT_FALSE(server.hasPendingConnections());
}

// The document's nodes are the engine's, built without run-time type information, so the
// sanitizer's check of their virtual calls cannot apply.
__attribute__((no_sanitize("vptr"))) int headingsUnder(QAccessibleInterface *node)
{
    int count = node->role() == QAccessible::Heading ? 1 : 0;
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface *child = node->child(index))
            count += headingsUnder(child);
    return count;
}

// What a screen reader reads of a document costs the engine work on every change, so it is
// built while assistive technology is active, from the moment it becomes active.
TEST_F(ReferenceBrowser, TheDocumentIsReadToAssistiveTechnologyOnlyWhileItIsActive)
{
    const auto form = open(2);
    form->show();
    ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    QAccessibleInterface *browser = QAccessible::queryAccessibleInterface(form->WebBrowser1);
    wait(500);
    EXPECT_EQ(headingsUnder(browser), 0);

    QAccessible::setActive(true);
    for (int attempt = 0; attempt < 100 && headingsUnder(browser) < 3; ++attempt)
        wait(100);
    EXPECT_GE(headingsUnder(browser), 3);
    QAccessible::setActive(false);
}

TEST_F(ReferenceBrowser, LaterOpeningsShowTheirOwnDocument)
{
    const QStringList titles{QStringLiteral("Окружность"), QStringLiteral("Эллипс"),
                             QStringLiteral("Парабола"), QStringLiteral("Гипербола")};
    for (int round = 0; round < 2; ++round) {
        for (int curve = 1; curve <= 4; ++curve) {
            SCOPED_TRACE(curve);
            finished_.reset();
            const auto form = open(curve);
            form->show();
            EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
            EXPECT_EQ(form->WebBrowser1->title(), titles[curve - 1]);
        }
    }
    EXPECT_TRUE(errors_.isEmpty());
}

} // namespace
