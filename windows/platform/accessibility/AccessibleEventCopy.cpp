// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility/AccessibleEventCopy.h"

namespace curves::platform {

namespace {

// Rebuilds an accessibility event so that it names another interface as its subject. The event's
// type picks the Qt class to construct, and the details that class holds are read from the
// original and passed on. Text events take a second step, because their constructors work out a
// cursor position of their own, which is then overwritten with the original's. The original is
// only read, and the caller owns the copy.
std::unique_ptr<QAccessibleEvent> copyOfTableChange(const QAccessibleTableModelChangeEvent &table,
                                                    QAccessibleInterface *target)
{
    auto copy = std::make_unique<QAccessibleTableModelChangeEvent>(target, table.modelChangeType());
    // The constructor takes only the kind of change and leaves rows and columns at -1, so all four
    // bounds are set here.
    copy->setFirstRow(table.firstRow());
    copy->setFirstColumn(table.firstColumn());
    copy->setLastRow(table.lastRow());
    copy->setLastColumn(table.lastColumn());
    return copy;
}

// Qt makes an event of each of these types with its own class, and its bridges read it as
// that class by its type; the text events also carry the cursor after the change.
std::unique_ptr<QAccessibleEvent> copyOfClass(const QAccessibleEvent &event,
                                              QAccessibleInterface *target)
{
    // The casts below are unchecked: they hold only if the event's class is the one Qt pairs with
    // its type.
    switch (event.type()) {
    case QAccessible::StateChanged:
        return std::make_unique<QAccessibleStateChangeEvent>(
            target, static_cast<const QAccessibleStateChangeEvent &>(event).changedStates());
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(
            target, static_cast<const QAccessibleValueChangeEvent &>(event).value());
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(
            target, static_cast<const QAccessibleTextCursorEvent &>(event).cursorPosition());
    case QAccessible::TextSelectionChanged: {
        const auto &selection = static_cast<const QAccessibleTextSelectionEvent &>(event);
        return std::make_unique<QAccessibleTextSelectionEvent>(target, selection.selectionStart(),
                                                               selection.selectionEnd());
    }
    case QAccessible::TextInserted: {
        const auto &insert = static_cast<const QAccessibleTextInsertEvent &>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(target, insert.changePosition(),
                                                            insert.textInserted());
    }
    case QAccessible::TextRemoved: {
        const auto &remove = static_cast<const QAccessibleTextRemoveEvent &>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(target, remove.changePosition(),
                                                            remove.textRemoved());
    }
    case QAccessible::TextUpdated: {
        const auto &update = static_cast<const QAccessibleTextUpdateEvent &>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(
            target, update.changePosition(), update.textRemoved(), update.textInserted());
    }
    case QAccessible::TableModelChanged:
        return copyOfTableChange(static_cast<const QAccessibleTableModelChangeEvent &>(event),
                                 target);
    // Types such as Focus need nothing beyond the type itself; a type with details of its own that
    // landed here would lose them.
    default:
        return std::make_unique<QAccessibleEvent>(target, event.type());
    }
}

// The caret event derives from the same cursor class but is left out, since its constructor is
// given the position directly.
bool carriesCursor(QAccessible::Event type)
{
    return type == QAccessible::TextSelectionChanged || type == QAccessible::TextInserted ||
           type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
}

} // namespace

std::unique_ptr<QAccessibleEvent> sameEventAbout(const QAccessibleEvent &event,
                                                 QAccessibleInterface *target)
{
    std::unique_ptr<QAccessibleEvent> copy = copyOfClass(event, target);
    // A selection from 2 to 7 made backwards has its cursor at 2, but the constructor puts it at
    // the end, 7; this restores 2.
    if (carriesCursor(event.type()))
        static_cast<QAccessibleTextCursorEvent &>(*copy).setCursorPosition(
            static_cast<const QAccessibleTextCursorEvent &>(event).cursorPosition());
    return copy;
}

} // namespace curves::platform
