// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility/PageAccessibility.h"

#include "platform/accessibility/AccessibleEventCopy.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

// Every call on an interface or a widget of the engine's is made in a function marked so: Qt
// WebEngine is built without run-time type information, which the sanitizer's check of calls
// on polymorphic objects needs.
#define CURVES_CALLS_ENGINE __attribute__((no_sanitize("vptr")))

namespace curves::platform {

namespace {

// Qt asks a factory for an object's interface by its class's name; the view's type lives in the
// engine's module, loaded on first use, which this layer does not link. Anything else about a
// view is found from the interface this layer made for it.
const char *const kViewClass = "QWebEngineView";
// Where an engine view keeps the interface below, for the events about its page to find it.
const char *const kViewInterfaceProperty = "curvesPageView";

// The engine's nodes have plain objects of their own, or none; widgets and the rest of Qt's
// interfaces have objects of their own classes.
CURVES_CALLS_ENGINE bool mayBeEngineNode(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return object == nullptr || object->metaObject() == &QObject::staticMetaObject;
}

// The engine's view: its one child is its page's document, as with the engine's own interface
// for it, but through stand-ins. It says it is focused only while no node of its page does.
class PageView : public QAccessibleWidget {
public:
    CURVES_CALLS_ENGINE explicit PageView(QWidget *view) : QAccessibleWidget(view)
    {
        view->setProperty(kViewInterfaceProperty, QVariant::fromValue(static_cast<void *>(this)));
    }

    CURVES_CALLS_ENGINE ~PageView() override
    {
        for (const QAccessible::Id standIn : std::as_const(standIns_))
            QAccessible::deleteAccessibleInterface(standIn);
        if (QObject *view = object())
            view->setProperty(kViewInterfaceProperty, QVariant());
    }

    PageView(const PageView &) = delete;
    PageView &operator=(const PageView &) = delete;

    CURVES_CALLS_ENGINE static PageView *of(QObject *view)
    {
        return static_cast<PageView *>(view->property(kViewInterfaceProperty).value<void *>());
    }

    CURVES_CALLS_ENGINE bool viewHasFocus() const { return isValid() && widget()->hasFocus(); }

    CURVES_CALLS_ENGINE void focusView() const
    {
        if (isValid())
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (state.focused && pageFocus() != nullptr)
            state.focused = false;
        return state;
    }

    QAccessibleInterface *focusChild() const override
    {
        QAccessibleInterface *focus = pageFocus();
        return focus != nullptr ? focus : const_cast<PageView *>(this);
    }

    int childCount() const override { return document() != nullptr ? 1 : 0; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? document() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child != nullptr && child == document() ? 0 : -1;
    }

    // The stand-in for a node of the page, made the first time it is asked for.
    QAccessibleInterface *standInFor(QAccessibleInterface *node) const;

    bool isStandIn(const QAccessibleInterface *node) const { return nodeIds_.contains(node); }

    // The page's node a stand-in of this view's stands for; none for anything else.
    QAccessibleInterface *nodeOf(const QAccessibleInterface *standIn) const
    {
        const QAccessible::Id node = nodeIds_.value(standIn);
        return node != 0 ? QAccessible::accessibleInterface(node) : nullptr;
    }

    // The stand-in for the page's node that has the focus, while the view has it.
    QAccessibleInterface *pageFocus() const;

private:
    QAccessibleInterface *document() const;

    // Engine node → its stand-in, and back; the stand-ins go with the view's interface.
    mutable QHash<QAccessible::Id, QAccessible::Id> standIns_;
    mutable QHash<const QAccessibleInterface *, QAccessible::Id> nodeIds_;
    mutable QAccessible::Id document_ = 0;
};

// A node of the page as assistive technology meets it: the engine's node in everything but
// the focus, with stand-ins for the nodes it leads to.
class PageNode : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageNode(const PageView *view, QAccessible::Id node) : view_(view), node_(node) {}

    QAccessibleInterface *node() const { return QAccessible::accessibleInterface(node_); }

    CURVES_CALLS_ENGINE bool isValid() const override
    {
        QAccessibleInterface *engine = node();
        return engine != nullptr && engine->isValid();
    }

    // No object: the engine's node already stands for its own, and Qt maps one object to one
    // interface.
    QObject *object() const override { return nullptr; }

    CURVES_CALLS_ENGINE QWindow *window() const override
    {
        return isValid() ? node()->window() : nullptr;
    }

    CURVES_CALLS_ENGINE QAccessibleInterface *parent() const override
    {
        if (!isValid())
            return nullptr;
        QAccessibleInterface *parent = node()->parent();
        // The document's parent is the view, whose interface is this one's view.
        return parent != nullptr && mayBeEngineNode(parent) ? view_->standInFor(parent) : parent;
    }

    CURVES_CALLS_ENGINE QAccessibleInterface *child(int index) const override
    {
        return isValid() ? view_->standInFor(node()->child(index)) : nullptr;
    }

    CURVES_CALLS_ENGINE int childCount() const override
    {
        return isValid() ? node()->childCount() : 0;
    }

    CURVES_CALLS_ENGINE int indexOfChild(const QAccessibleInterface *child) const override
    {
        QAccessibleInterface *engineChild = view_->nodeOf(child);
        return isValid() && engineChild != nullptr ? node()->indexOfChild(engineChild) : -1;
    }

    CURVES_CALLS_ENGINE QAccessibleInterface *childAt(int x, int y) const override
    {
        return isValid() ? view_->standInFor(node()->childAt(x, y)) : nullptr;
    }

    CURVES_CALLS_ENGINE QAccessibleInterface *focusChild() const override
    {
        return isValid() && view_->viewHasFocus() ? view_->standInFor(node()->focusChild())
                                                  : nullptr;
    }

    CURVES_CALLS_ENGINE QString text(QAccessible::Text t) const override
    {
        return isValid() ? node()->text(t) : QString();
    }

    CURVES_CALLS_ENGINE void setText(QAccessible::Text t, const QString &text) override
    {
        if (isValid())
            node()->setText(t, text);
    }

    CURVES_CALLS_ENGINE QRect rect() const override { return isValid() ? node()->rect() : QRect(); }

    CURVES_CALLS_ENGINE QAccessible::Role role() const override
    {
        return isValid() ? node()->role() : QAccessible::NoRole;
    }

    CURVES_CALLS_ENGINE QAccessible::State state() const override
    {
        if (!isValid()) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        QAccessible::State state = node()->state();
        if (!view_->viewHasFocus())
            state.focused = false;
        return state;
    }

    CURVES_CALLS_ENGINE QColor foregroundColor() const override
    {
        return isValid() ? node()->foregroundColor() : QColor();
    }

    CURVES_CALLS_ENGINE QColor backgroundColor() const override
    {
        return isValid() ? node()->backgroundColor() : QColor();
    }

    // The text, value and table readings are the engine node's own; a table's cells come from
    // it unwrapped, and their own focus is never asked through the table.
    CURVES_CALLS_ENGINE void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return engineActions() != nullptr ? static_cast<QAccessibleActionInterface *>(this)
                                              : nullptr;
        return isValid() ? node()->interface_cast(type) : nullptr;
    }

    // The node's own actions; but the engine gives a node the focus only within its page, so
    // the view is given the window's focus first.
    CURVES_CALLS_ENGINE QStringList actionNames() const override
    {
        QAccessibleActionInterface *actions = engineActions();
        return actions != nullptr ? actions->actionNames() : QStringList();
    }

    CURVES_CALLS_ENGINE void doAction(const QString &actionName) override
    {
        QAccessibleActionInterface *actions = engineActions();
        if (actions == nullptr)
            return;
        if (actionName == setFocusAction())
            view_->focusView();
        actions->doAction(actionName);
    }

    CURVES_CALLS_ENGINE QStringList keyBindingsForAction(const QString &actionName) const override
    {
        QAccessibleActionInterface *actions = engineActions();
        return actions != nullptr ? actions->keyBindingsForAction(actionName) : QStringList();
    }

private:
    CURVES_CALLS_ENGINE QAccessibleActionInterface *engineActions() const
    {
        // Not through Qt's inline helper, which the sanitizer checks wherever it is compiled.
        return isValid() ? static_cast<QAccessibleActionInterface *>(
                               node()->interface_cast(QAccessible::ActionInterface))
                         : nullptr;
    }

    const PageView *view_;
    QAccessible::Id node_;
};

QAccessibleInterface *PageView::standInFor(QAccessibleInterface *node) const
{
    if (node == nullptr)
        return nullptr;
    const QAccessible::Id nodeId = QAccessible::uniqueId(node);
    if (const QAccessible::Id known = standIns_.value(nodeId); known != 0) {
        if (QAccessibleInterface *standIn = QAccessible::accessibleInterface(known))
            return standIn;
    }
    auto *standIn = new PageNode(this, nodeId);
    const QAccessible::Id standInId = QAccessible::registerAccessibleInterface(standIn);
    standIns_.insert(nodeId, standInId);
    nodeIds_.insert(standIn, nodeId);
    return standIn;
}

// The engine makes its document's interface with a plain object of its own as a child of the
// view (each node has one, a child of its parent's); a new document gets a new one.
CURVES_CALLS_ENGINE QAccessibleInterface *PageView::document() const
{
    QAccessibleInterface *engineDocument = QAccessible::accessibleInterface(document_);
    if (engineDocument == nullptr || !engineDocument->isValid()) {
        engineDocument = nullptr;
        const QObjectList &children = object()->children();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if ((*child)->metaObject() != &QObject::staticMetaObject)
                continue;
            QAccessibleInterface *candidate = QAccessible::queryAccessibleInterface(*child);
            if (candidate != nullptr && candidate->isValid() &&
                candidate->role() == QAccessible::WebDocument) {
                engineDocument = candidate;
                break;
            }
        }
        const QAccessible::Id found =
            engineDocument != nullptr ? QAccessible::uniqueId(engineDocument) : 0;
        if (found != document_) {
            // The last document's stand-ins stand for nothing now.
            for (auto entry = standIns_.begin(); entry != standIns_.end();) {
                if (QAccessible::accessibleInterface(entry.key()) == nullptr) {
                    nodeIds_.remove(QAccessible::accessibleInterface(entry.value()));
                    QAccessible::deleteAccessibleInterface(entry.value());
                    entry = standIns_.erase(entry);
                } else {
                    ++entry;
                }
            }
            document_ = found;
        }
    }
    return standInFor(engineDocument);
}

QAccessibleInterface *PageView::pageFocus() const
{
    if (!viewHasFocus())
        return nullptr;
    QAccessibleInterface *page = document();
    return page != nullptr ? page->focusChild() : nullptr;
}

// Installed after the engine's, so asked first for its views.
CURVES_CALLS_ENGINE QAccessibleInterface *viewFor(const QString &className, QObject *object)
{
    return className == QLatin1String(kViewClass) ? new PageView(static_cast<QWidget *>(object))
                                                  : nullptr;
}

// The view whose page an interface of the engine's belongs to, if it is one.
CURVES_CALLS_ENGINE const PageView *pageViewOf(QAccessibleInterface *node)
{
    for (int depth = 0; node != nullptr && depth < 256; ++depth, node = node->parent()) {
        if (mayBeEngineNode(node))
            continue;
        return PageView::of(node->object());
    }
    return nullptr;
}

// The view whose widget (the view itself or the engine's own inside it) an event is about.
CURVES_CALLS_ENGINE const PageView *pageViewAround(QObject *object)
{
    for (; object != nullptr && object->isWidgetType(); object = object->parent()) {
        if (const PageView *view = PageView::of(object))
            return view;
    }
    return nullptr;
}

// The engine's events about a node of its page are told as about its stand-in, so assistive
// technology meets one object for the node whichever way it came to it; and the focus coming
// into a view is told as coming to its page's focused node, which then says it is focused.
CURVES_CALLS_ENGINE QAccessibleInterface *standInToTellAbout(QAccessibleEvent *event)
{
    if (const PageView *view =
            event->type() == QAccessible::Focus ? pageViewAround(event->object()) : nullptr)
        return view->pageFocus();
    if (QAccessibleInterface *node = event->accessibleInterface();
        node != nullptr && mayBeEngineNode(node)) {
        if (const PageView *view = pageViewOf(node); view != nullptr && !view->isStandIn(node))
            return view->standInFor(node);
    }
    return nullptr;
}

CURVES_CALLS_ENGINE void tellAboutStandIns(QAccessibleEvent *event)
{
    QAccessibleInterface *standIn = standInToTellAbout(event);
    const std::unique_ptr<QAccessibleEvent> copy =
        standIn != nullptr ? sameEventAbout(*event, standIn) : nullptr;
    // Qt itself installs no handler of its own: without one, it tells the platform's bridge.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(copy != nullptr ? copy.get() : event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

CURVES_CALLS_ENGINE void readPageFocusThroughView(QWidget *browser)
{
    QAccessible::installFactory(viewFor);
    QAccessible::installUpdateHandler(tellAboutStandIns);
    // A view described before this call is described again.
    for (QWidget *view : browser->findChildren<QWidget *>()) {
        if (view->metaObject()->className() != QLatin1String(kViewClass) ||
            PageView::of(view) != nullptr)
            continue;
        QAccessibleInterface *known = QAccessible::queryAccessibleInterface(view);
        if (PageView::of(view) == nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

} // namespace curves::platform
