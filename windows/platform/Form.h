// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Guard.h"
#include "Look.h"

#include <QMainWindow>
#include <QPointer>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QEventLoop;
class QKeyEvent;
class QScreen;
class QScrollArea;

namespace curves::platform {

enum class ModalResult { None, Cancel, Retry, Ignore };
enum class Opens { Normal, Maximized };
enum class TitleBar { Default, NoButtons };

// Base of every window. Controls are placed on client() at absolute client coordinates; the
// menu bar, if any, lies above the client area. The program icon comes from the application.
//
// Every window shows its content at the run's zoom factor (Application::zoom()). Controls are
// placed in designed coordinates, before the window is first shown (in its constructor or
// FormCreate) or later through place(); the form scales them: the places and sizes of the
// controls on client() and on the content of any scroll area among them (and of plain
// containers there), the minimum size of that content, the fonts set on them and on the
// client area, the menu, the window's designed place; a Zoomable control draws its own
// content at the factor. F11 toggles full screen, and Ctrl+plus (or Ctrl+=), Ctrl+minus and
// Ctrl+0 zoom every window in, out and back to the fit (handleWindowKey).
class Form : public QMainWindow {
    Q_OBJECT

public:
    Form(const QString &caption, TColor colour, Opens opens, TitleBar titleBar);

    // The area the controls are placed on, in the form's colour and default font. Where the
    // window is smaller than its controls need, the area scrolls as one.
    QWidget *client() const { return client_; }

    // How far the area is scrolled down. A stored position set before the window is shown is
    // kept where the window is too low for the controls, and clamped to what the window's
    // height leaves whenever its size changes; the controls then move down with it.
    int scrollPosition() const;
    void setScrollPosition(int position);

    // Controls hidden now that the window may show later (captions): the area scrolls far
    // enough for them too.
    void reserveRoomFor(std::initializer_list<QWidget *> controls);

    // A control over the whole client area from the content's corner (an animation's
    // drawing, made after the pictures it lies over and before the controls above it): the
    // form keeps it there at every factor, and it takes no room of its own.
    void setOverlay(QWidget *overlay);

    // The window's own keys, whatever has the focus inside it (a document in a browser view
    // included): Escape presses the window's "back" button (the one of the retry kind), as
    // its click would, with its modal result; Enter presses the focused button; F10 opens the
    // menu bar's first menu; F11 and the zoom keys. Says whether the key was one of them and
    // has been handled.
    bool handleWindowKey(const QKeyEvent &event);

    // The creation handler; createForm() runs it inside guarded() once the window exists.
    virtual void FormCreate() {}

    // Shows the window application-modally and runs a nested event loop until a modal result
    // is set (a BitBtn's kind, or close(), which sets Cancel). Hiding alone does not end it.
    ModalResult showModal();
    void setModalResult(ModalResult result);
    ModalResult modalResult() const { return modalResult_; }

    // Shows a modeless window and brings it to the front.
    void showInFront();

    // The window's designed place and size (its client area). A maximized window goes back
    // there when it is un-maximized; every window is moved and shrunk to fit the screen.
    void setDesignedPlace(int left, int top, int width, int height);

    // Makes the window belong to `owner` (before it is first shown): the window system keeps
    // it above its owner and minimizes, restores and stacks the two together.
    void setOwner(QWidget &owner);

    // The factor the content is shown at now.
    double zoomFactor() const { return factor_; }
    // Where the content's corner stands on client(): (0, 0), but in a full-screen window, or
    // a maximized one zoomed to a factor other than 1, whose content is centred where it
    // leaves room.
    QPoint contentOrigin() const { return origin_; }

    // The size of the window's client area as designed, before any zoom.
    QSize designedSize() const;
    // The height of the window's menu bar at `factor` (its font grows with it); 0 without one.
    int menuHeightAt(double factor) const;

signals:
    // The window was closed (by close(), its close box or the window system).
    void closed();

protected:
    // Called once the controls stand at a new factor, for content that follows it by other
    // means (a browser's own zoom).
    virtual void zoomedTo(double /*factor*/) {}
    // The window's own Ctrl+letter commands, past the zoom keys; says whether the key was one.
    virtual bool controlKey(const QKeyEvent & /*event*/) { return false; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the window in front and asks for the keyboard focus for it; keys pressed before
    // the window system gives it are the window's too.
    void showAndActivate();
    // The client area is at least as large as its visible controls need, so that a window too
    // small for them scrolls instead of cutting them off.
    void fitClientToControls();
    // `normal` (the place the window has, or returns to, when it is not maximized) fitted to
    // `display` (the window's own screen unless given) with the window's frame.
    QRect placeOnScreen(const QRect &normal, const QScreen *display = nullptr) const;
    // The screen the window opens on: its owner's, or the primary one for a window of its own.
    QScreen *openingScreen() const;
    // Where the window goes as it is shown on `display`: its designed place there the first
    // time, afterwards the place it had, taken to `display` from the screen it was on.
    QRect showingPlace(bool firstShowing, const QScreen &display) const;
    // Scales the window's content, menu and designed place to `factor`.
    void applyZoom(double factor);
    // Whether a control counts for the content's extent: shown, or to be shown later.
    bool mayShow(const QWidget *control) const;
    // The content's corner for the window's size and factor; the controls move there.
    QPoint centredOrigin() const;
    // Moves the controls to the content's corner for the window's size; says whether they
    // moved (the client's extent is then to be fitted again).
    bool recentre();
    // Ctrl with plus or =, minus, 0: zooms every window. Says whether it was one of them.
    static bool handleZoomKey(int key);

    // The window's normal place as designed, before any zoom; set when it is first shown.
    QRect designedPlace_;
    double factor_ = 1.0;
    QPoint origin_;

    QScrollArea *scrollArea_;
    QWidget *client_;
    QPointer<QWidget> overlay_;
    const bool closeBox_;
    std::vector<QPointer<QWidget>> mayShow_;
    // Where the window returns to when un-maximized: the window system's own geometry is
    // still the maximized one when the un-maximizing is announced.
    QRect restored_;
    ModalResult modalResult_ = ModalResult::None;
    QEventLoop *modalLoop_ = nullptr;
};

// Creates a window and runs its creation handler: a failure there is reported, the rest of
// the handler is skipped, and the window is returned all the same.
template <class F, class... Args> std::unique_ptr<F> createForm(Args &&...args)
{
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    guarded(form.get(), [&form] { form->FormCreate(); });
    return form;
}

// Places a control at client coordinates.
void place(QWidget *control, int left, int top, int width, int height);

// Where a control is designed to stand, whatever the factor it stands at now.
QRect designedGeometry(const QWidget *control);

} // namespace curves::platform
