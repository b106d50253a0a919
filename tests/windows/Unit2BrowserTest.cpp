// SPDX-License-Identifier: GPL-3.0-or-later
// The reference window with the real browser module, loaded late as in the program.
#include "LoadBrowser.h"
#include "Unit2.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

    // The window opened and shown, the previous window's load forgotten.
    std::unique_ptr<TForm2> openShown(int referenceCurve)
    {
        finished_.reset();
        auto form = open(referenceCurve);
        form->show();
        return form;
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

    // Whether the document's first frame is on screen within ten seconds: something other than
    // the page's background is drawn.
    static bool waitForFirstFrame(curves::Browser *browser)
    {
        return QTest::qWaitFor(
            [browser] {
                const QImage shown = browser->grab().toImage();
                const QRgb background = shown.pixel(0, 0);
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        if (shown.pixel(x, y) != background)
                            return true;
                return false;
            },
            10000);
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
    ASSERT_TRUE(waitForFirstFrame(form->WebBrowser1)); // so that the click lands on the link
    const QPoint onLink(100, 100);
    QWidget *target = form->WebBrowser1->childAt(onLink);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form->WebBrowser1, onLink));
    // A request, if one leaves, arrives well within a second.
    EXPECT_FALSE(QTest::qWaitFor([&server] { return server.hasPendingConnections(); }, 1000));
    // The refused link leaves the document on screen.
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Сеть"));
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
    ASSERT_TRUE(waitForFirstFrame(form->WebBrowser1));
    // Were the tree built, it would be there well within a second of the first frame.
    EXPECT_FALSE(QTest::qWaitFor([browser] { return headingsUnder(browser) > 0; }, 1000));

    QAccessible::setActive(true);
    EXPECT_TRUE(QTest::qWaitFor([browser] { return headingsUnder(browser) >= 3; }, 10000))
        << headingsUnder(browser);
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

// The notice the browser shows in place of a document, or an empty text when there is none.
QString visibleNotice(const TForm2 &form)
{
    for (const QLabel *label : form.WebBrowser1->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            return label->text();
    return {};
}

// A run folder with the shipped documents, one of them replaced by what `spoil` makes.
struct RunFolder {
    QTemporaryDir dir;
    QString documents() const { return dir.filePath(QStringLiteral("e/Новая папка")); }
};

void copyShippedDocuments(const RunFolder &run)
{
    ASSERT_TRUE(QDir().mkpath(run.documents()));
    QDirIterator shipped(QStringLiteral(CURVES_ASSETS_DIR "/e/Новая папка"), QDir::Files);
    while (shipped.hasNext()) {
        const QString from = shipped.next();
        ASSERT_TRUE(QFile::copy(from, run.documents() + u'/' + shipped.fileName()));
    }
}

// Replaces the first occurrence of a line's text in a file; whether it was there.
bool rewrite(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        return false;
    bytes.replace(at, from.size(), to);
    return file.resize(0) && file.write(bytes) == bytes.size();
}

TEST_F(ReferenceBrowser, ADocumentThatCannotBeShownGivesANoticeNamingItAndItsFolder)
{
    const QString name = QStringLiteral("эллипс.mht");
    int fifoWriter = -1; // keeps a FIFO's content readable while a case runs
    const struct {
        const char *what;
        std::function<bool(const QString &path)> spoil;
        bool forRoot = true; // whether the fault can be made when the tests run as root
    } cases[] = {
        {"missing", [](const QString &path) { return QFile::remove(path); }},
        {"a FIFO",
         [](const QString &path) {
             return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
        {"a FIFO whose writer has put a whole document in it",
         [&fifoWriter](const QString &path) {
             QFile shipped(path);
             const QByteArray document =
                 shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
             const QByteArray fifo = QFile::encodeName(path);
             if (document.isEmpty() || !QFile::remove(path) ||
                 ::mkfifo(fifo.constData(), 0600) != 0)
                 return false;
             fifoWriter = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
             // A document is larger than a pipe holds by default.
             return fifoWriter >= 0 &&
                    ::fcntl(fifoWriter, F_SETPIPE_SZ, int(document.size())) >= document.size() &&
                    ::write(fifoWriter, document.constData(), document.size()) == document.size();
         }},
        {"a folder", [](const QString &path) { return QFile::remove(path) && QDir().mkdir(path); }},
        {"empty", [](const QString &path) { return QFile::resize(path, 0); }},
        {"cut short",
         [](const QString &path) { return QFile::resize(path, QFileInfo(path).size() / 2); }},
        {"2 GiB, sparse", [](const QString &path) { return QFile::resize(path, qint64(2) << 30); }},
        {"random bytes",
         [](const QString &path) {
             QFile file(path);
             QByteArray bytes(16384, '\0');
             for (char &byte : bytes)
                 byte = static_cast<char>(std::rand());
             return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
         }},
        // Whole archives that the engine cannot show: it loads an empty page for them.
        {"whole, its page without a Content-Type",
         [](const QString &path) { return rewrite(path, "Content-Type: text/html\r\n", ""); }},
        {"whole, its page marked base64",
         [](const QString &path) {
             return rewrite(path, "Content-Transfer-Encoding: quoted-printable",
                            "Content-Transfer-Encoding: base64");
         }},
        // Permissions do not hold for root: there the case is left out.
        {"unreadable", [](const QString &path) { return QFile::setPermissions(path, {}); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder run;
        copyShippedDocuments(run);
        const QString path = run.documents() + u'/' + name;
        if (geteuid() == 0 && !c.forRoot)
            continue;
        ASSERT_TRUE(c.spoil(path));
        ASSERT_TRUE(QDir::setCurrent(run.dir.path()));
        finished_.reset();
        const auto form = open(2);
        form->show();

        EXPECT_EQ(waitForLoad(), std::optional<bool>(false));
        const QString notice = visibleNotice(*form);
        EXPECT_TRUE(notice.contains(u'«' + name + u'»')) << notice.toStdString();
        EXPECT_TRUE(notice.contains(u'«' + QFileInfo(run.documents()).canonicalFilePath() + u'»') ||
                    notice.contains(u'«' + run.documents() + u'»'))
            << notice.toStdString();
        EXPECT_TRUE(form->WebBrowser1->title().isEmpty());
        EXPECT_FALSE(form->Image2->isHidden());
        EXPECT_TRUE(errors_.isEmpty());
        if (fifoWriter >= 0)
            ::close(std::exchange(fifoWriter, -1));
    }
}

QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every process's children, by parent.
std::multimap<pid_t, pid_t> childrenByParent()
{
    std::multimap<pid_t, pid_t> children;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        bool isPid = false;
        const pid_t pid = QFileInfo(processes.next()).fileName().toInt(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.emplace(fields[1].toInt(), pid);
    }
    return children;
}

// The engine's sandboxed zygote, a child of this process, which forks every page process, and
// every process below it (the zygote's own helper sits in between when the sandbox is on).
std::vector<pid_t> zygoteTree(const std::multimap<pid_t, pid_t> &children)
{
    std::vector<pid_t> tree;
    const auto [first, last] = children.equal_range(getpid());
    for (auto child = first; child != last; ++child) {
        const QByteArray line = commandLine(child->second);
        if (line.contains("--type=zygote") && !line.contains("--no-zygote-sandbox"))
            tree.push_back(child->second);
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto [from, to] = children.equal_range(tree[i]);
        for (auto child = from; child != to; ++child)
            tree.push_back(child->second);
    }
    return tree;
}

// The engine's page processes: the processes at the bottom of the zygote's tree, but the
// zygote's own (with the sandbox on, the zygote inside it has none when no page is served).
std::vector<pid_t> pageProcesses()
{
    const std::multimap<pid_t, pid_t> children = childrenByParent();
    const std::vector<pid_t> tree = zygoteTree(children);
    std::vector<pid_t> found;
    for (std::size_t i = 1; i < tree.size(); ++i)
        if (children.count(tree[i]) == 0 && !commandLine(tree[i]).contains("--type=zygote"))
            found.push_back(tree[i]);
    return found;
}

// As the out-of-memory killer does: the page process goes while its document is on screen.
TEST_F(ReferenceBrowser, AKilledPageProcessCostsOnlyTheDocumentOnScreen)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            finished_.reset();
            const auto form = open(1);
            form->show();
            ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
            const std::vector<pid_t> renderers = pageProcesses();
            ASSERT_FALSE(renderers.empty());
            for (const pid_t pid : renderers)
                ::kill(pid, SIGKILL);
            EXPECT_TRUE(QTest::qWaitFor(
                [&form] {
                    return visibleNotice(*form).contains(QStringLiteral("«окружность.mht»"));
                },
                10000))
                << visibleNotice(*form).toStdString();
        }
        finished_.reset();
        const auto next = open(2);
        next->show();
        EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
        EXPECT_EQ(next->WebBrowser1->title(), QStringLiteral("Эллипс"));
        EXPECT_TRUE(visibleNotice(*next).isEmpty());
    }
    EXPECT_TRUE(errors_.isEmpty());
}

// Waits up to five seconds for the page processes to be gone; whether they are.
bool pageProcessesEnd()
{
    return QTest::qWaitFor([] { return pageProcesses().empty(); }, 5000);
}

// The engine's processes started by this one.
std::vector<pid_t> engineHelpers()
{
    std::vector<pid_t> helpers;
    const std::multimap<pid_t, pid_t> children = childrenByParent();
    const auto [first, last] = children.equal_range(getpid());
    for (auto child = first; child != last; ++child)
        if (commandLine(child->second).contains("--type="))
            helpers.push_back(child->second);
    return helpers;
}

TEST_F(ReferenceBrowser, AClosedWindowsPageIsDiscardedAndTheNextOpeningShowsItsDocument)
{
    {
        const auto form = openShown(1);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
        EXPECT_FALSE(pageProcesses().empty());
    }
    EXPECT_TRUE(pageProcessesEnd());
    // Between windows the engine keeps only the zygote that forks page processes.
    const std::vector<pid_t> zygote = zygoteTree(childrenByParent());
    ASSERT_FALSE(zygote.empty());
    EXPECT_EQ(engineHelpers(), std::vector<pid_t>{zygote.front()});

    const auto next = openShown(2);
    EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(next->WebBrowser1->title(), QStringLiteral("Эллипс"));
    EXPECT_TRUE(visibleNotice(*next).isEmpty());
    EXPECT_FALSE(pageProcesses().empty());
}

// The size of the engine library's first segment, which holds its symbol and relocation
// tables, and how much of it a process maps, in KiB; nothing if it maps none.
std::optional<std::pair<long, long>> engineLinkingTables(pid_t pid)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 6 || !fields[5].contains("libQt6WebEngineCore") ||
            fields[2] != "00000000")
            continue;
        std::pair<long, long> sizes{-1, -1};
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].startsWith("VmFlags"); ++j) {
            const QList<QByteArray> entry = lines[j].simplified().split(' ');
            if (entry.size() > 1 && entry[0] == "Size:")
                sizes.first = entry[1].toLong();
            else if (entry.size() > 1 && entry[0] == "Rss:")
                sizes.second = entry[1].toLong();
        }
        return sizes;
    }
    return std::nullopt;
}

// The engine's processes are the program's own helper, and neither they nor the program keep
// the engine library's linking tables once it is loaded: 11 MiB each.
TEST_F(ReferenceBrowser, TheEngineKeepsNoLinkingTablesOnceLoaded)
{
    const auto form = openShown(1);
    ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    const std::vector<pid_t> zygote = zygoteTree(childrenByParent());
    ASSERT_FALSE(zygote.empty());
    const QString helper = QString::fromLocal8Bit(qgetenv("QTWEBENGINEPROCESS_PATH"));
    EXPECT_TRUE(helper.endsWith(QStringLiteral("/curves-engine-process"))) << helper.toStdString();
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(zygote.front())).canonicalFilePath(),
              QFileInfo(helper).canonicalFilePath());
    for (const pid_t pid : {getpid(), zygote.front()}) {
        const auto tables = engineLinkingTables(pid);
        ASSERT_TRUE(tables) << pid;
        EXPECT_GT(tables->first, 1024) << pid;
        EXPECT_LT(tables->second * 8, tables->first) << pid << ": " << tables->second << " KiB";
    }
}

// The engine reads the document after the window has checked it: a change made to the folder in
// between must not reach it.
TEST_F(ReferenceBrowser, TheEngineShowsTheDocumentThatWasChecked)
{
    RunFolder run;
    copyShippedDocuments(run);
    ASSERT_TRUE(QDir::setCurrent(run.dir.path()));
    const QString path = run.documents() + QStringLiteral("/эллипс.mht");
    QTemporaryDir temporary; // of this test alone
    const QByteArray sharedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // Put back however the test ends: later tests of this process must not inherit a folder
    // that is gone.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", sharedTemporary); });

    const auto form = open(2);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(run.documents() + QStringLiteral("/окружность.mht"), path));
    form->show();

    EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Эллипс"));
    // The engine's copy of it is gone once it has been read.
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// Whether a process has ended (and is at most waiting to be reaped) within ten seconds.
bool ends(pid_t pid)
{
    return QTest::qWaitFor(
        [pid] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
            return line.isEmpty() || line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
        },
        10000);
}

// A page process stopped while its document is on screen: the window's going ends it, and the
// next opening shows its document.
TEST_F(ReferenceBrowser, AStoppedPageProcessCostsNoLaterOpening)
{
    std::vector<pid_t> renderers;
    {
        const auto form = openShown(1);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
        renderers = pageProcesses();
        ASSERT_FALSE(renderers.empty());
        for (const pid_t pid : renderers)
            ::kill(pid, SIGSTOP);
    }
    const auto form = openShown(2);
    EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Эллипс"));
    EXPECT_TRUE(errors_.isEmpty());
    for (const pid_t pid : renderers)
        EXPECT_TRUE(ends(pid)) << pid;
}

// With the engine's zygote stopped, no page process can start: the load ends within its bound
// with the notice, and once page processes can start again, the next opening shows its
// document.
TEST_F(ReferenceBrowser, ALoadThatDoesNotEndWithinItsBoundGivesTheNotice)
{
    {
        const auto form = openShown(1);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    }
    // The zygote idle, the closed window's page process gone.
    ASSERT_TRUE(pageProcessesEnd());
    const std::vector<pid_t> stopped = zygoteTree(childrenByParent());
    ASSERT_FALSE(stopped.empty());
    for (const pid_t pid : stopped)
        ::kill(pid, SIGSTOP);
    {
        const auto form = openShown(2);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(waitForLoad(), std::optional<bool>(false));
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_TRUE(visibleNotice(*form).contains(QStringLiteral("«эллипс.mht»")));
    }
    for (const pid_t pid : stopped)
        ::kill(pid, SIGCONT);
    const auto form = openShown(3);
    EXPECT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_EQ(form->WebBrowser1->title(), QStringLiteral("Парабола"));
    EXPECT_TRUE(errors_.isEmpty());
}

// The engine draws in software: no OpenGL driver is loaded for it, on an X server as anywhere.
TEST_F(ReferenceBrowser, NoOpenGLDriverIsLoaded)
{
    const auto form = open(2);
    form->show();
    ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    ASSERT_TRUE(waitForFirstFrame(form->WebBrowser1));
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char *driver : {"_dri.so", "libGLX_mesa", "libEGL_mesa", "libLLVM"})
        EXPECT_FALSE(mapped.contains(driver)) << driver;
}

} // namespace

// The longest the main thread's event loop stayed away while it ran, in milliseconds.
class LongestAbsence {
public:
    LongestAbsence()
    {
        clock_.start();
        QObject::connect(&tick_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, clock_.restart()); });
        tick_.start(50);
    }
    qint64 milliseconds() const { return std::max(longest_, clock_.elapsed()); }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// The engine's zygote stopped while a page process serves a window: the engine asks the zygote
// about that process once the window has gone, on the main thread, and would wait for ever. The
// program stays responsive, and the next opening ends in the notice within the load's bound.
TEST_F(ReferenceBrowser, AStoppedZygoteWedgesNothing)
{
    std::vector<pid_t> zygote;
    {
        const auto form = openShown(1);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
        // With the sandbox on, the zygote that forks page processes runs inside it, below the
        // one started: both are stopped.
        for (const pid_t pid : zygoteTree(childrenByParent()))
            if (commandLine(pid).contains("--type=zygote"))
                zygote.push_back(pid);
        ASSERT_FALSE(zygote.empty());
        for (const pid_t pid : zygote)
            ::kill(pid, SIGSTOP);
    }
    const auto resume = qScopeGuard([&] {
        for (const pid_t pid : zygote)
            ::kill(pid, SIGCONT);
    });
    LongestAbsence absence;
    // The closed window's page process ends by itself or is ended within seconds.
    EXPECT_TRUE(pageProcessesEnd() || pageProcessesEnd());
    const auto form = openShown(2);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitForLoad(), std::optional<bool>(false));
    EXPECT_LT(clock.elapsed(), 12000);
    EXPECT_TRUE(visibleNotice(*form).contains(QStringLiteral("«эллипс.mht»")));
    EXPECT_LT(absence.milliseconds(), 5000);
    EXPECT_TRUE(errors_.isEmpty());
}

// As root the engine's zygote makes an empty "locales" folder beside the helper program as it
// starts; none stays beside it while the engine runs, nor one made before, while one with
// files in it is left alone. The helper is a private copy: other tests' engines, running at
// the same time from the build's helper, make and remove the folder beside that one.
TEST_F(ReferenceBrowser, NoEmptyLocalesFolderStaysBesideTheHelper)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root's zygote makes the folder";
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString helper = folder.filePath(QStringLiteral("curves-engine-process"));
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("QTWEBENGINEPROCESS_PATH")), helper));
    qputenv("QTWEBENGINEPROCESS_PATH", QFile::encodeName(helper));
    const QString locales = folder.filePath(QStringLiteral("locales"));
    {
        const auto form = openShown(1);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
        EXPECT_FALSE(QFileInfo::exists(locales));
    }
    ASSERT_TRUE(QDir().mkdir(locales));
    {
        const auto form = openShown(2);
        ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
        EXPECT_FALSE(QFileInfo::exists(locales));
    }
    ASSERT_TRUE(QDir().mkdir(locales));
    const auto remove = qScopeGuard([&] { QDir(locales).removeRecursively(); });
    QFile kept(locales + QStringLiteral("/ru.pak"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    const auto form = openShown(3);
    ASSERT_EQ(waitForLoad(), std::optional<bool>(true));
    EXPECT_TRUE(kept.exists());
}
