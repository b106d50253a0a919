// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace curves::overlays {

// The launch window's choices for a lesson: which overlays the picture shows (all off at
// first), how many equal times the sectors take, and the picture's saving and printing, on
// white paper if chosen.
class LessonControls : public QWidget {
    Q_OBJECT

public:
    explicit LessonControls(QWidget *parent);

    bool geometry() const;
    bool energy() const;
    bool arrows() const;
    bool areas() const;
    bool thirdLaw() const;
    int sectors() const;
    // Saved and printed pictures on white paper rather than the night sky.
    bool onWhite() const;

signals:
    // A choice changed: the picture is to be composed again.
    void changed();
    void saveAsked();
    void printAsked();

private:
    QCheckBox *const geometry_;
    QCheckBox *const energy_;
    QCheckBox *const arrows_;
    QCheckBox *const areas_;
    QCheckBox *const thirdLaw_;
    QSpinBox *const sectors_;
    QCheckBox *const onWhite_;
    QPushButton *const save_;
    QPushButton *const print_;
};

} // namespace curves::overlays
