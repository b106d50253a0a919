// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include "platform/accessibility/AccessibleEventCopy.h"

#include <QAccessible>
#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

using curves::platform::sameEventAbout;

namespace {

// An interface with no object of its own, as the page's stand-ins are: an event about it is
// found by its id alone.
class ObjectlessNode : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    // With no object, an event cannot lead back to this node through a QObject, so it must carry
    // the registered id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
};

// What an event says beyond its type and interface, read by its class as Qt's bridges read it.
QString detailsOf(const QAccessibleEvent &event)
{
    // The type decides the cast, so an event must be of the class that belongs to its type; a
    // plain QAccessibleEvent carrying one of these types would be read wrongly.
    switch (event.type()) {
    case QAccessible::StateChanged: {
        // The bits tell which states changed, not their present values. Only the two that this
        // text names are compared.
        const QAccessible::State changed =
            static_cast<const QAccessibleStateChangeEvent &>(event).changedStates();
        return QStringLiteral("focused %1 checked %2").arg(changed.focused).arg(changed.checked);
    }
    case QAccessible::ValueChanged:
        return QStringLiteral("value ") +
               static_cast<const QAccessibleValueChangeEvent &>(event).value().toString();
    case QAccessible::TextSelectionChanged: {
        const auto &selection = static_cast<const QAccessibleTextSelectionEvent &>(event);
        return QStringLiteral("selection %1-%2 cursor %3")
            .arg(selection.selectionStart())
            .arg(selection.selectionEnd())
            .arg(selection.cursorPosition());
    }
    case QAccessible::TextCaretMoved:
        return QStringLiteral("cursor %1")
            .arg(static_cast<const QAccessibleTextCursorEvent &>(event).cursorPosition());
    case QAccessible::TextUpdated: {
        const auto &update = static_cast<const QAccessibleTextUpdateEvent &>(event);
        // The two texts go in with one call, so a percent sign inside the removed text is not
        // taken for a place marker.
        return QStringLiteral("at %1 '%2'→'%3' cursor %4")
            .arg(update.changePosition())
            .arg(update.textRemoved(), update.textInserted())
            .arg(update.cursorPosition());
    }
    case QAccessible::TableModelChanged: {
        const auto &table = static_cast<const QAccessibleTableModelChangeEvent &>(event);
        return QStringLiteral("change %1 rows %2-%3 columns %4-%5")
            .arg(table.modelChangeType())
            .arg(table.firstRow())
            .arg(table.lastRow())
            .arg(table.firstColumn())
            .arg(table.lastColumn());
    }
    // Focus and NameChanged end here; the table expects an empty text for them.
    default:
        return {};
    }
}

TEST(AccessibleEventCopy, TellsTheSameEventWithItsDetailsAboutTheStandIn)
{
    QLabel label(QStringLiteral("Окружность"));
    // Qt keeps this interface in its cache and owns it, so the test does not delete it.
    QAccessibleInterface *source = QAccessible::queryAccessibleInterface(&label);
    auto *standIn = new ObjectlessNode;
    const QAccessible::Id standInId = QAccessible::registerAccessibleInterface(standIn);

    // Each entry makes its event only when the loop asks for it, and the loop then owns it. The
    // details are what the copy must yield, written out by hand and not read from the original.
    const struct {
        std::function<QAccessibleEvent *()> make;
        const char *details;
    } cases[] = {
        {[source] { return new QAccessibleEvent(source, QAccessible::Focus); }, ""},
        {[source] {
             QAccessible::State changed;
             changed.checked = true;
             return new QAccessibleStateChangeEvent(source, changed);
         },
         "focused 0 checked 1"},
        {[source] { return new QAccessibleValueChangeEvent(source, 42); }, "value 42"},
        {[source] { return new QAccessibleTextCursorEvent(source, 5); }, "cursor 5"},
        {[source] {
             auto *event = new QAccessibleTextSelectionEvent(source, 2, 9);
             // The constructor puts the cursor at the selection's end, 9. Moving it to 2 shows
             // whether the copy carries the cursor itself or merely rebuilds it from the range.
             event->setCursorPosition(2); // selected backwards
             return event;
         },
         "selection 2-9 cursor 2"},
        {[source] {
             auto *event = new QAccessibleTextUpdateEvent(source, 3, QStringLiteral("ab"),
                                                          QStringLiteral("xyz"));
             // By default the cursor would stand after the inserted text, at 3 + 3 = 6; 11 can
             // only come from copying it.
             event->setCursorPosition(11);
             return event;
         },
         "at 3 'ab'→'xyz' cursor 11"},
        {[source] {
             auto *event = new QAccessibleTableModelChangeEvent(
                 source, QAccessibleTableModelChangeEvent::RowsInserted);
             // The four bounds all differ, so a swapped or dropped one changes the text.
             // RowsInserted is printed as its number, 2.
             event->setFirstRow(4);
             event->setLastRow(6);
             event->setFirstColumn(0);
             event->setLastColumn(2);
             return event;
         },
         "change 2 rows 4-6 columns 0-2"},
        {[&label] {
             auto *event = new QAccessibleEvent(&label, QAccessible::NameChanged);
             event->setChild(0);
             return event;
         },
         ""},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QAccessibleEvent> event(c.make());
        // Adds the event type to a failure's message, as the checks below are shared by all
        // entries.
        SCOPED_TRACE(event->type());
        const std::unique_ptr<QAccessibleEvent> copy = sameEventAbout(*event, standIn);
        EXPECT_EQ(copy->type(), event->type());
        // The original refers to the label, so a copy that kept its object would still be about
        // the label.
        EXPECT_EQ(copy->object(), nullptr);
        EXPECT_EQ(copy->uniqueId(), standInId);
        EXPECT_EQ(copy->accessibleInterface(), standIn);
        // Compared as UTF-8, the form in which the expected texts with their arrows are stored.
        EXPECT_EQ(detailsOf(*copy).toStdString(), c.details);
    }
    QAccessible::deleteAccessibleInterface(standInId);
}

} // namespace
