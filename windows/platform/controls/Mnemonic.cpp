// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Mnemonic.h"

#include <QKeySequence>

namespace curves::platform {

// Matches an Alt accelerator by the position of its key, not by the character typed. Each visible,
// enabled button's letter is turned into a key code through the table of layout rows, and compared
// with the event's native scan code.
quint32 russianLayoutKeyCode(QChar letter)
{
    // The letter rows of the standard Russian layout, each from the key code of its first key.
    struct Row {
        quint32 firstKey;
        const char16_t *letters;
    };
    static const Row rows[] = {
        {24, u"йцукенгшщзхъ"},
        {38, u"фывапролджэ"},
        {49, u"ё"},
        {52, u"ячсмитьбю"},
    };
    const QChar lower = letter.toLower();
    for (const Row &row : rows) {
        const QStringView letters(row.letters);
        // Codes run on along a row, so the index is the offset: 'н', at index 5 of the first row,
        // gives 24 + 5 = 29.
        if (const qsizetype index = letters.indexOf(lower); index >= 0)
            return row.firstKey + quint32(index);
    }
    return 0;
}

QAbstractButton *buttonOnPhysicalKey(QWidget *window, const QKeyEvent &event)
{
    // A zero scan code must stop here: a letter outside the table also gives 0, so a Latin
    // accelerator would match it.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || event.nativeScanCode() == 0)
        return nullptr;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        const QKeySequence accelerator = QKeySequence::mnemonic(button->text());
        if (accelerator.isEmpty())
            continue;
        const QChar letter(char16_t(accelerator[0].key()));
        if (russianLayoutKeyCode(letter) == event.nativeScanCode())
            return button;
    }
    return nullptr;
}

} // namespace curves::platform
