// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "Application.h"
#include "Image.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QWindow>

namespace curves::platform {

namespace {

const char *const kPictureProperty = "curvesPicture";

// Qt's application node, named by the title and listing only the windows made of widgets,
// so an off-screen window of the browser's Qt Quick view is not a window of the program.
class ApplicationAccessible : public QAccessibleApplication {
public:
    explicit ApplicationAccessible(QString name) : name_(std::move(name)) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? name_ : QAccessibleApplication::text(t);
    }

    int childCount() const override { return int(windows().size()); }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child == nullptr ? -1 : int(windows().indexOf(child->object()));
    }

    QAccessibleInterface *child(int index) const override
    {
        const QObjectList list = windows();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list.at(index))
                   : nullptr;
    }

private:
    // As Qt lists them (top-level windows but pop-up menus), less those without a widget.
    static QObjectList windows()
    {
        QObjectList list;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Popup || window->type() == Qt::Desktop)
                continue;
            if (QAccessibleInterface *root = window->accessibleRoot();
                root != nullptr && qobject_cast<QWidget *>(root->object()) != nullptr)
                list.append(root->object());
        }
        return list;
    }

    QString name_;
};

// A scroll area's viewport, which Qt says has the focus whenever its area has it: one object
// at a time must say so.
class ViewportAccessible : public QAccessibleWidget {
public:
    explicit ViewportAccessible(QWidget *viewport) : QAccessibleWidget(viewport) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

// A combo box called by its name: Qt's own, on X11, is called by the item it shows ("×1"),
// which says nothing of what the box chooses. Its value is that item, its one child the
// list it opens.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

bool isViewport(QObject *object)
{
    const auto *area = qobject_cast<QAbstractScrollArea *>(object->parent());
    return area != nullptr && area->viewport() == object;
}

// Asked for each class of the object's, most derived first. Goes by class name, not by
// dynamic_cast: Qt WebEngine's objects are built without run-time type information, which
// is also why the sanitizer's check of calls on them cannot apply here.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface *accessibleFor(const QString &className,
                                                                         QObject *object)
{
    if (object == QCoreApplication::instance())
        return new ApplicationAccessible(Application::instance().title());
    if (className == QLatin1String(Image::staticMetaObject.className()) ||
        (object->isWidgetType() && object->property(kPictureProperty).toBool()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1String("QWidget") && isViewport(object))
        return new ViewportAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

void showAsPicture(QWidget *widget)
{
    widget->setProperty(kPictureProperty, true);
}

void nameScrollBars(QAbstractScrollArea *area)
{
    area->verticalScrollBar()->setAccessibleName(QStringLiteral("Вертикальная прокрутка"));
    area->horizontalScrollBar()->setAccessibleName(QStringLiteral("Горизонтальная прокрутка"));
}

} // namespace curves::platform
