// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Accessibility.h"
#include "Application.h"
#include "BitBtn.h"
#include "Label.h"
#include "MenuFocus.h"
#include "WindowSystem.h"
#include "Zoom.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace curves::platform {

namespace {

// What a control was designed with, kept on it the first time the form scales it.
constexpr const char *kDesignedGeometryKey = "curvesDesignedGeometry";
constexpr const char *kDesignedFontKey = "curvesDesignedFont";
constexpr const char *kDesignedMinimumKey = "curvesDesignedMinimum";

template <class T> T designed(QWidget *widget, const char *key, const T &now)
{
    const QVariant kept = widget->property(key);
    if (kept.isValid())
        return kept.value<T>();
    widget->setProperty(key, QVariant::fromValue(now));
    return now;
}

QFont zoomedFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor + 1e-9))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// The font a widget was designed with, at `factor`; only a font set on the widget itself is
// scaled, the others follow their parent's.
void zoomFont(QWidget *widget, double factor)
{
    if (widget->property(kDesignedFontKey).isValid() || widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(zoomedFont(designed(widget, kDesignedFontKey, widget->font()), factor));
}

// Gives the style to the parts of controls that the style draws and sizes; a browser's
// engine and the like keep their own.
void styleControls(QWidget *area, QStyle *style)
{
    for (QWidget *part : area->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(part) != nullptr ||
            qobject_cast<QAbstractSlider *>(part) != nullptr ||
            qobject_cast<QGroupBox *>(part) != nullptr)
            part->setStyle(style);
    }
}

// Places the controls on `area` at `factor`, the content's corner at `origin`, where the
// area has no layout to place them; `overlay` covers the area from that corner.
void placeControls(QWidget *area, double factor, QPoint origin, QWidget *overlay = nullptr)
{
    if (area->layout() != nullptr)
        return;
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        if (control == overlay)
            control->setGeometry(QRect(origin, area->size() - QSize(origin.x(), origin.y())));
        else
            control->setGeometry(
                zoomed(designed(control, kDesignedGeometryKey, control->geometry()), factor)
                    .translated(origin));
    }
}

// Scales the controls on `area`: their places, their fonts, and the content of those that
// draw it themselves; goes on into the content of scroll areas and into plain containers
// that place their controls themselves. Nothing deeper is looked into: a browser's engine is
// built without the type information that dynamic_cast needs.
void zoomArea(QWidget *area, double factor, QPoint origin = QPoint(), QWidget *overlay = nullptr)
{
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow())
            zoomFont(control, factor);
    }
    placeControls(area, factor, origin, overlay);
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            growToText(label);
        if (auto *zoomable = dynamic_cast<Zoomable *>(control))
            zoomable->zoomTo(factor);
        if (auto *scroll = qobject_cast<QScrollArea *>(control)) {
            if (QWidget *content = scroll->widget()) {
                content->setMinimumSize(
                    zoomed(designed(content, kDesignedMinimumKey, content->minimumSize()), factor));
                zoomArea(content, factor);
            }
        } else if (control->metaObject() == &QWidget::staticMetaObject &&
                   control->layout() == nullptr) {
            zoomArea(control, factor);
        }
    }
}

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
    const QVariant kept = menu->property(kDesignedFontKey);
    const QFont font = kept.isValid() ? kept.value<QFont>() : menu->font();
    const QFontMetrics now(menu->font());
    return menu->sizeHint().height() - now.height() +
           QFontMetrics(zoomedFont(font, factor)).height();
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
                bar->setFont(zoomedFont(designed(bar, kDesignedFontKey, bar->font()), factor));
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
    const QRect used = QRect(QPoint(0, 0), designedPlace_.size())
                           .united(placesUnited(
                               client_, overlay_,
                               [this](const QWidget *control) { return mayShow(control); },
                               designedGeometry));
    const QSize room =
        scrollArea_->size() - zoomed(QSize(used.right() + 1, used.bottom() + 1), factor_);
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

ModalResult Form::showModal()
{
    modalResult_ = ModalResult::None;
    QEventLoop loop;
    const QScopedValueRollback<QEventLoop *> running(modalLoop_, &loop);
    setWindowModality(Qt::ApplicationModal);
    showAndActivate();
    loop.exec();
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::setModalResult(ModalResult result)
{
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != ModalResult::None)
        modalLoop_->exit();
}

void Form::showInFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showAndActivate();
}

void Form::showAndActivate()
{
    show();
    raise();
    activateWindow();
    Application::instance().typeAhead().focusRequested(this);
}

void Form::hideEvent(QHideEvent *event)
{
    // Leaving a window that has (or was about to get) the focus gives it back to its owner,
    // whether or not a window manager would: without one, nothing else does.
    const QWindow *focused = QGuiApplication::focusWindow();
    if (!event->spontaneous() && windowHandle() != nullptr &&
        (focused == nullptr || focused == windowHandle())) {
        if (QWindow *owner = windowHandle()->transientParent();
            owner != nullptr && owner->isVisible())
            owner->requestActivate();
    }
    QMainWindow::hideEvent(event);
}

void Form::setOwner(QWidget &owner)
{
    QWindow *ownerWindow = owner.window()->windowHandle();
    if (ownerWindow == nullptr) {
        owner.window()->winId();
        ownerWindow = owner.window()->windowHandle();
    }
    if (windowHandle() != nullptr && windowHandle()->transientParent() == ownerWindow)
        return;
    // Only a window of the dialog type is made transient for its owner on X11; the window
    // manager is still told it is a normal window when it shows (describeToWindowManager).
    // Not a Qt parent: the window keeps its own lifetime.
    if (windowType() != Qt::Dialog) {
        const Qt::WindowStates state = windowState();
        const QRect normal = normalGeometry();
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        setGeometry(normal);
        setWindowState(state);
    }
    winId();
    windowHandle()->setTransientParent(ownerWindow);
}

bool Form::handleWindowKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift too, which "+" takes on most layouts.
    if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier)
        return handleZoomKey(event.key()) || controlKey(event);
    if (modifiers != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F11) {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return true;
    }
    if (event.key() == Qt::Key_F10) {
        auto *bar = qobject_cast<QMenuBar *>(menuWidget());
        if (bar == nullptr || bar->actions().isEmpty())
            return false;
        MenuFocus::openFirstMenu(*bar);
        return true;
    }
    QAbstractButton *pressed = nullptr;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        pressed = qobject_cast<QPushButton *>(focusWidget());
    else if (event.key() == Qt::Key_Escape)
        for (BitBtn *button : findChildren<BitBtn *>())
            if (button->modalResult() == ModalResult::Retry && button->isVisible())
                pressed = button;
    if (pressed == nullptr || !pressed->isEnabled())
        return false;
    pressed->click();
    return true;
}

bool Form::handleZoomKey(int key)
{
    Zoom &zoom = Application::instance().zoom();
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom.zoomIn();
        return true;
    case Qt::Key_Minus:
        zoom.zoomOut();
        return true;
    case Qt::Key_0:
        zoom.reset();
        return true;
    default:
        return false;
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    if (modalLoop_ != nullptr)
        setModalResult(ModalResult::Cancel);
    event->accept();
    emit closed();
}

void place(QWidget *control, int left, int top, int width, int height)
{
    const QRect designedPlace(left, top, width, height);
    // Once the form scales the control, it keeps the new designed place for the next factor.
    if (control->property(kDesignedGeometryKey).isValid()) {
        control->setProperty(kDesignedGeometryKey, designedPlace);
        const auto *form = qobject_cast<const Form *>(control->window());
        if (form == nullptr) {
            control->setGeometry(designedPlace);
            return;
        }
        const QPoint origin =
            control->parentWidget() == form->client() ? form->contentOrigin() : QPoint();
        control->setGeometry(zoomed(designedPlace, form->zoomFactor()).translated(origin));
        return;
    }
    control->setGeometry(designedPlace);
}

QRect designedGeometry(const QWidget *control)
{
    const QVariant kept = control->property(kDesignedGeometryKey);
    return kept.isValid() ? kept.toRect() : control->geometry();
}

} // namespace curves::platform
