// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandoutPages.h"

#include "DocumentFile.h"
#include "SharedEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <chrono>

namespace curves {

namespace {

// Four documents loaded and laid out take about a second; one that has not come by then
// never will (the page's process hangs or cannot start).
constexpr std::chrono::seconds kPrepareBound{20};

const QString kReadyTitle = QStringLiteral("curves-handout:");

// The documents' scripts stay off; the program's own run in a world of their own, which
// shares the page's elements but nothing of its scripts.
constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;

// What a worksheet takes from one document: its name, its exercises and their answers.
const QString kExtractScript = QStringLiteral(
    "(() => { const h = document.querySelector('h1'), e = document.querySelector('ol.exercises'),"
    " a = document.querySelector('ol.answers');"
    " return h && e && a ? JSON.stringify({name: h.textContent.trim(), exercises: e.outerHTML,"
    " answers: a.outerHTML}) : ''; })()");

QString layOutScript()
{
    QFile script(QStringLiteral(":/curves-webengine/handout.js"));
    return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
}

// Millimetres as CSS pixels, 96 to the inch, as the engine prints them.
double pixels(double millimetres)
{
    return millimetres * 96.0 / 25.4;
}

} // namespace

HandoutPages::HandoutPages(SharedEngine *engine, QWidget *parent)
    : engine_(engine), view_(new QWebEngineView(parent))
{
    // The window's own profile: its requests stay local as the window's do.
    view_->setPage(new QWebEnginePage(engine->page()->profile(), view_));
    view_->hide();
    bound_.setSingleShot(true);
    bound_.setInterval(kPrepareBound);
    QObject::connect(&bound_, &QTimer::timeout, view_, [this] { finish(false); });
    QObject::connect(view_->page(), &QWebEnginePage::loadFinished, view_,
                     [this](bool ok) { loaded(ok); });
    QObject::connect(view_->page(), &QWebEnginePage::titleChanged, view_,
                     [this](const QString &title) {
                         if (title.startsWith(kReadyTitle))
                             finish(true);
                     });
}

HandoutPages::~HandoutPages()
{
    // As with the window's page: a discarded page keeps no renderer process, so none is
    // killed in the middle of its work when the page goes.
    QWebEnginePage *page = view_->page();
    const qint64 renderer = page->renderProcessPid();
    page->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
    if (engine_)
        engine_->pageDiscarded(renderer);
    // The page answers the scripts still pending as it goes: they find nothing left to do.
    ready_ = {};
    delete view_;
}

void HandoutPages::prepare(const Handout &handout, const QPageLayout &layout,
                           std::function<void(bool)> ready)
{
    if (ready_) {
        ready(false);
        return;
    }
    handout_ = handout;
    layout_ = layout;
    ready_ = std::move(ready);
    parts_ = QJsonArray();
    next_ = 0;
    copies_ = std::make_unique<QTemporaryDir>();
    if (!copies_->isValid() || handout.documents.isEmpty()) {
        finish(false);
        return;
    }
    if (view_->page()->lifecycleState() != QWebEnginePage::LifecycleState::Active)
        view_->page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    bound_.start();
    loadNext();
}

void HandoutPages::loadNext()
{
    // A private copy of the bytes that were checked, as the window shows its documents.
    const std::optional<QByteArray> bytes = readShowableDocument(handout_.documents.at(next_));
    QFile copy(copies_->filePath(QString::number(next_) + QStringLiteral(".mht")));
    if (!bytes || !copy.open(QIODevice::WriteOnly) || copy.write(*bytes) != bytes->size() ||
        !copy.flush()) {
        finish(false);
        return;
    }
    view_->page()->load(QUrl::fromLocalFile(copy.fileName()));
}

void HandoutPages::loaded(bool ok)
{
    if (!ready_)
        return;
    if (!ok) {
        finish(false);
        return;
    }
    if (handout_.kind == Handout::Kind::Document) {
        layOut();
        return;
    }
    view_->page()->runJavaScript(
        kExtractScript, kWorld, [this, page = QPointer(view_->page())](const QVariant &result) {
            if (!page || !ready_)
                return;
            const QJsonDocument part = QJsonDocument::fromJson(result.toString().toUtf8());
            if (!part.isObject()) {
                finish(false);
                return;
            }
            parts_.append(part.object());
            if (++next_ < handout_.documents.size())
                loadNext();
            else
                layOut();
        });
}

void HandoutPages::layOut()
{
    // The sheet is what the engine prints on: the paper less the margins it keeps free. The
    // text keeps margins of its own on top where the paper's are narrower.
    const QSizeF paper = layout_.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF kept = layout_.margins(QPageLayout::Millimeter);
    const QMarginsF wanted(20, 12, 15, 12);
    // A pixel short of the sheet, so that rounding never pushes a sheet onto two pages.
    QJsonObject options{
        {QStringLiteral("width"), pixels(paper.width() - kept.left() - kept.right()) - 1},
        {QStringLiteral("height"), pixels(paper.height() - kept.top() - kept.bottom()) - 1},
        {QStringLiteral("left"), pixels(qMax(0.0, wanted.left() - kept.left()))},
        {QStringLiteral("top"), pixels(qMax(0.0, wanted.top() - kept.top()))},
        {QStringLiteral("right"), pixels(qMax(0.0, wanted.right() - kept.right()))},
        {QStringLiteral("bottom"), pixels(qMax(0.0, wanted.bottom() - kept.bottom()))},
        {QStringLiteral("heading"), handout_.heading},
        {QStringLiteral("answers"), handout_.answers},
    };
    if (handout_.kind == Handout::Kind::Worksheet) {
        options.insert(QStringLiteral("parts"), parts_);
        options.insert(QStringLiteral("title"), QStringLiteral("Лист задач"));
        options.insert(QStringLiteral("answersTitle"), QStringLiteral("Ответы"));
        options.insert(QStringLiteral("answersHeading"),
                       handout_.heading + QStringLiteral(", ответы"));
    } else if (!handout_.diagram.isEmpty()) {
        const QString type = QMimeDatabase().mimeTypeForData(handout_.diagram).name();
        options.insert(QStringLiteral("diagram"),
                       QStringLiteral("data:") + type + QStringLiteral(";base64,") +
                           QString::fromLatin1(handout_.diagram.toBase64()));
        options.insert(QStringLiteral("diagramWidth"), handout_.diagramSize.width());
        options.insert(QStringLiteral("diagramHeight"), handout_.diagramSize.height());
        options.insert(QStringLiteral("diagramCaption"), handout_.diagramCaption);
    }
    const QString call = layOutScript() + QLatin1Char('(') +
                         QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact)) +
                         QLatin1Char(')');
    view_->page()->runJavaScript(call, kWorld);
}

void HandoutPages::finish(bool ok)
{
    bound_.stop();
    copies_.reset();
    if (std::function<void(bool)> ready = std::exchange(ready_, {}))
        ready(ok);
}

} // namespace curves
