#pragma once

#include "Form.h"

#include <QPushButton>

namespace curves::platform {

enum BitBtnKind { bkIgnore, bkRetry };

// A push button with its kind's stock glyph. A click first gives its window the kind's modal
// result, then runs the click handlers connected to it. "&" in the caption marks the
// accelerator; the accessible name is the caption without it.
class BitBtn : public QPushButton {
public:
    BitBtn(BitBtnKind kind, const QString &caption, QWidget *parent);

    ModalResult modalResult() const { return modalResult_; }

private:
    ModalResult modalResult_;
};

// The kind's glyph, drawn at the given size.
QIcon bitBtnGlyph(BitBtnKind kind, int size);

} // namespace curves::platform
