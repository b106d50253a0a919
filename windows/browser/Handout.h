// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace curves {

// What goes onto paper from the reference documents: one document whole, or a worksheet of
// the exercises of several documents with their answers on pages of their own.
struct Handout {
    enum class Kind { Document, Worksheet };

    Kind kind = Kind::Document;
    // The documents' files (absolute, or relative to the working directory); one for a
    // document, any number for a worksheet, whose exercises follow in this order.
    QStringList documents;
    // A document's answers; a worksheet always has them, on pages of their own after the
    // exercises.
    bool answers = true;
    // The running header of every page.
    QString heading;
    // A document's diagram (JPEG or PNG bytes), put under the heading that refers to it,
    // at the size given (CSS pixels), with its description as the caption. None if empty.
    QByteArray diagram;
    QSize diagramSize;
    QString diagramCaption;
};

} // namespace curves
