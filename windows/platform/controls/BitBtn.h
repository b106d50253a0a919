// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Zoom.h"

#include <QPushButton>

#include <functional>

namespace curves::platform {

enum BitBtnKind { bkIgnore, bkRetry };

// A push button with its kind's stock glyph. A click first gives its window the kind's modal
// result, then runs the click handlers connected to it. "&" in the caption marks the
// accelerator; the accessible name is the caption without it.
class BitBtn : public QPushButton, public Zoomable {
    // Its own meta-object, so findChildren<BitBtn *>() and qobject_cast find BitBtns only.
    Q_OBJECT

public:
    BitBtn(BitBtnKind kind, const QString &caption, QWidget *parent);

    ModalResult modalResult() const { return modalResult_; }
    // The glyph is drawn afresh at the factor's size, not magnified.
    void zoomTo(double factor) override;

private:
    BitBtnKind kind_;
    ModalResult modalResult_;
};

// Every window's one BitBtn, named "BitBtn1": the kind's button with its caption at its place
// on parent (the window's client area or content), a click running `click` as a guarded
// handler of the window the button is in.
BitBtn *addBitBtn1(QWidget *parent, BitBtnKind kind, const QString &caption, const QRect &place,
                   std::function<void()> click);

// The kind's glyph, drawn at the given size.
QIcon bitBtnGlyph(BitBtnKind kind, int size);

} // namespace curves::platform
