// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/Form.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/application/Application.h"
#include "platform/controls/Label.h"
#include "platform/forms/DesignedControls.h"
#include "platform/forms/Zoom.h"
#include "platform/x11/WindowSystem.h"

#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace curves::platform {

namespace {

// The rectangle the client's controls take, each as `place` gives it, of those `counts`
// takes; the overlay covers the others and takes no room of its own.
template <typename Counts, typename Place>
QRect placesUnited(QWidget *client, const QWidget *overlay, Counts counts, Place place)
{
    QRect used;
    for (QWidget *control : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (counts(control) && control != overlay)
            used = used.united(place(control));
    return used;
}

} // namespace

Form::Form(const QString &caption, TColor colour, Opens opens, TitleBar titleBar)
    : scrollArea_(new QScrollArea(this)), client_(new QWidget),
      closeBox_(titleBar == TitleBar::Default)
{
    setWindowTitle(caption);
    // Every window may be maximized and minimized; "no buttons" asks for no close box (and
    // no system menu) where the window manager honours the hint.
    if (titleBar == TitleBar::NoButtons)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowMinMaxButtonsHint);
    else
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (opens == Opens::Maximized)
        setWindowState(Qt::WindowMaximized);

    // The colour and font belong to the client area, so a menu bar keeps the desktop's look.
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, colourOf(colour, palette));
    client_->setPalette(palette);
    client_->setFont(defaultFont());
    scrollArea_->setObjectName(QStringLiteral("clientScroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    // A small screen shows these scroll bars; a screen reader must say what they are.
    nameScrollBars(scrollArea_);
    setCentralWidget(scrollArea_);

    scrollArea_->installEventFilter(this);
    addWindowCommands();
    connect(&Application::instance().zoom(), &Zoom::changed, this, [this](double factor) {
        // A window not shown yet takes the factor when it is.
        if (designedPlace_.isValid())
            applyZoom(factor);
    });
}

QSize Form::designedSize() const
{
    return designedPlace_.isValid() ? designedPlace_.size() : normalGeometry().size();
}

int Form::menuHeightAt(double factor) const
{
    const QWidget *menu = menuWidget();
    if (menu == nullptr)
        return 0;
    // The bar is as high as its text and the style's margins round it, which stay.
    const QFontMetrics now(menu->font());
    return menu->sizeHint().height() - now.height() +
           QFontMetrics(zoomedFont(designedFont(menu), factor)).height();
}

void Form::applyZoom(double factor)
{
    factor_ = factor;
    // Factor 1 keeps the application's own style, so the windows are exactly as designed.
    styleControls(scrollArea_, Application::instance().zoom().style()); // its scroll bars too
    zoomFont(client_, factor);
    zoomArea(client_, factor, origin_, overlay_);
    if (QWidget *menu = menuWidget()) {
        // Menus are windows of their own, which take no font from the menu bar.
        for (QWidget *bar : QList<QWidget *>{menu} + menu->findChildren<QWidget *>())
            if (bar == menu || qobject_cast<QMenu *>(bar) != nullptr)
                bar->setFont(zoomedFont(keepDesignedFont(bar), factor));
        // The bar's new height now, not once its layout request comes round: a window shown
        // at the factor would otherwise paint its content once above where it stays.
        layout()->activate();
    }
    recentre();
    fitClientToControls();
    restored_ = screen() != nullptr
                    ? placeOnScreen(
                          zoomed(designedPlace_, factor).translated(screen()->geometry().topLeft()))
                    : zoomed(designedPlace_, factor);
    // A hidden window too: the rules window comes back at its new size.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        setGeometry(restored_);
    zoomedTo(factor);
}

int Form::scrollPosition() const
{
    return scrollArea_->verticalScrollBar()->value();
}

void Form::setScrollPosition(int position)
{
    // The scroll bar clamps the position to its range each time the window's size changes,
    // which is computed from the controls' extent: that is known from here on.
    fitClientToControls();
    QScrollBar *bar = scrollArea_->verticalScrollBar();
    bar->setRange(0, std::max(bar->maximum(), position));
    bar->setValue(position);
}

void Form::reserveRoomFor(std::initializer_list<QWidget *> controls)
{
    mayShow_.insert(mayShow_.end(), controls.begin(), controls.end());
}

bool Form::mayShow(const QWidget *control) const
{
    return !control->isHidden() ||
           std::find(mayShow_.begin(), mayShow_.end(), control) != mayShow_.end();
}

void Form::setOverlay(QWidget *overlay)
{
    overlay_ = overlay;
    overlay->setGeometry(QRect(origin_, client_->size() - QSize(origin_.x(), origin_.y())));
}

QPoint Form::centredOrigin() const
{
    // Maximized at factor 1 the controls keep their designed places; in full screen the
    // content stands in the middle at every factor.
    const Qt::WindowStates state = windowState();
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        (factor_ == 1.0 && !state.testFlag(Qt::WindowFullScreen)) || client_->layout() != nullptr)
        return QPoint();
    // Captions hidden now count too, so that the content does not move when they show.
    const QRect used =
        QRect(QPoint(0, 0), designedPlace_.size())
            .united(placesUnited(
                client_, overlay_, [this](const QWidget *control) { return mayShow(control); },
                designedGeometry));
    const QSize content = zoomed(QSize(used.right() + 1, used.bottom() + 1), factor_);
    // Where the content scrolls in one dimension, its scroll bar leaves the other less room;
    // centred in the room the bar covers, the content would scroll needlessly in that one too.
    QSize area = scrollArea_->size();
    const auto barExtent = [](const QScrollBar *bar) {
        return bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    };
    if (content.height() > area.height())
        area.rwidth() -= barExtent(scrollArea_->verticalScrollBar());
    if (content.width() > area.width())
        area.rheight() -= barExtent(scrollArea_->horizontalScrollBar());
    const QSize room = area - content;
    return QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

bool Form::recentre()
{
    const QPoint origin = centredOrigin();
    if (origin == origin_)
        return false;
    origin_ = origin;
    placeControls(client_, factor_, origin_, overlay_);
    // A label placed afresh keeps the height its text needs.
    for (QLabel *label : client_->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        growToText(label);
    return true;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea_ && event->type() == QEvent::Resize && designedPlace_.isValid() &&
        recentre())
        fitClientToControls();
    return QMainWindow::eventFilter(watched, event);
}

void Form::fitClientToControls()
{
    const QRect used = placesUnited(
        client_, overlay_, [this](const QWidget *control) { return mayShow(control); },
        [](const QWidget *control) { return control->geometry(); });
    client_->setMinimumSize(used.isEmpty() ? QSize() : QSize(used.right() + 1, used.bottom() + 1));
}

void Form::showEvent(QShowEvent *event)
{
    const bool firstShowing = !event->spontaneous() && !designedPlace_.isValid();
    if (firstShowing) {
        designedPlace_ = normalGeometry();
        // At factor 1 the window stays exactly as designed until the factor changes.
        if (const double factor = Application::instance().zoom().factor(); factor != 1.0)
            applyZoom(factor);
    }
    if (!event->spontaneous()) {
        // Zooming has fitted it already.
        if (!firstShowing || factor_ == 1.0)
            fitClientToControls();
        describeToWindowManager(*this, closeBox_);
    }
    const Qt::WindowStates state = windowState();
    if (!event->spontaneous() && !state.testFlag(Qt::WindowMinimized)) {
        // Where a window manager maximizes the window, its geometry now is the one it is
        // restored to. Where none does (a bare X server, a kiosk), a maximized window
        // covers the screen by itself.
        // Shown again, it keeps the place it had (the zoom keeps that at the factor). Every
        // window opens on its owner's screen: the pupils see on the projector what the
        // teacher opens there.
        if (QScreen *display = openingScreen()) {
            QRect place = placeOnScreen(showingPlace(firstShowing, *display), display);
            restored_ = place;
            if (state.testFlag(Qt::WindowMaximized) && !windowManagerMaximizes())
                place = display->availableGeometry();
            if (screen() != display)
                setScreen(display);
            if (geometry() != place) {
                setGeometry(place);
                setWindowState(state);
            }
        }
    }
    QMainWindow::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    // Un-maximized by the window manager: it restores whatever place it remembers, which may
    // lie partly off the screen; the window goes to its designed place instead, once the
    // window manager has settled the frame it draws round a normal window.
    // The window system may give the window its new size before it says the new state (out
    // of full screen, maximized again): the content is centred for the state it ends in.
    if (event->type() == QEvent::WindowStateChange && designedPlace_.isValid()) {
        QTimer::singleShot(0, this, [this] {
            if (recentre())
                fitClientToControls();
        });
    }
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const Qt::WindowStates sized =
            Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        if (change->oldState().testFlag(Qt::WindowMaximized) && !(windowState() & sized)) {
            // Once the pending events are in, and again a little later for a window manager
            // that announces its new frame after the new state.
            for (const int delayMs : {0, 300}) {
                QTimer::singleShot(delayMs, this, [this, sized] {
                    if (!(windowState() & sized) && geometry() != placeOnScreen(restored_))
                        setGeometry(placeOnScreen(restored_));
                });
            }
        }
    }
    QMainWindow::changeEvent(event);
}

} // namespace curves::platform
