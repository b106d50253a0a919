// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the four reference documents as MHTML web archives: each HTML source is read from
// the program's resources, its shared sections and drawn figures filled in (Figures.h), shown
// at a neutral qrc: address (so no path of this machine is recorded) and saved by the browser
// engine in its MHTML format. What the writer makes up anew on each save
// is then fixed (see Archive.h), so regenerating gives the same bytes.
//
// Usage: make-reference-docs <output folder>
#include "Archive.h"
#include "BrowserEnvironment.h"
#include "Figures.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

struct Document {
    const char *source; // under qrc:/docs/
    const char *archive;
};

// The file names the reference window opens, "прабола" as it always was.
const Document documents[] = {
    {"circle.html", "окружность.mht"},
    {"ellipse.html", "эллипс.mht"},
    {"parabola.html", "прабола.mht"},
    {"hyperbola.html", "гипербола.mht"},
};

QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/docs/") + name);
    if (!file.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Runs the event loop until done() holds or a minute has passed; false on time-out.
template <class Done> bool waitFor(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Saves one page as MHTML at `path`; false with a message on failure.
bool save(QWebEngineProfile &profile, const Document &document, const QString &path)
{
    QWebEnginePage page(&profile);
    bool loaded = false;
    bool ok = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool success) {
        loaded = true;
        ok = success;
    });
    const QString html =
        docs::expanded(resourceText(QString::fromUtf8(document.source)), resourceText);
    page.setHtml(html, QUrl(QStringLiteral("qrc:/docs/") + QString::fromUtf8(document.source)));
    if (!waitFor([&] { return loaded; }) || !ok) {
        std::fprintf(stderr, "Cannot load %s\n", document.source);
        return false;
    }

    QWebEngineDownloadRequest *download = nullptr;
    const auto connection = QObject::connect(&profile, &QWebEngineProfile::downloadRequested,
                                             [&](QWebEngineDownloadRequest *request) {
                                                 download = request;
                                                 request->accept();
                                             });
    page.save(path, QWebEngineDownloadRequest::MimeHtmlSaveFormat);
    const bool finished = waitFor([&] { return download != nullptr && download->isFinished(); });
    QObject::disconnect(connection);
    if (!finished || download->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        std::fprintf(stderr, "Cannot save %s\n", document.source);
        return false;
    }
    return true;
}

bool writeFixed(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> archive = curves::reproducibleArchive(in.readAll());
    if (!archive)
        return false;
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(*archive) == archive->size() && out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    curves::prepareBrowserEngine();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make-reference-docs <output folder>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir scratch;
    QWebEngineProfile profile; // off the record: nothing of it lands on disk

    for (const Document &document : documents) {
        const QString saved = scratch.filePath(QString::fromUtf8(document.source));
        const QString target = output.filePath(QString::fromUtf8(document.archive));
        if (!save(profile, document, saved) || !writeFixed(saved, target)) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(target));
            return 1;
        }
        std::printf("%s\n", qPrintable(target));
    }
    return 0;
}
