// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchModel.h"
#include "LessonControls.h"
#include "LessonOverlay.h"
#include "PictureExport.h"
#include "animation/OrbitScene.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QPrinter;

namespace curves::overlays {

class ArrowDrag;

// The launch window's lesson: the overlays its controls choose laid over the orbit's picture,
// the velocity arrow dragged before the launch, and the picture saved or printed.
class LaunchLesson : public QObject, public OrbitSceneOverlay {
    Q_OBJECT

public:
    // `pathChanged` shows a launch the drag set; `readouts` are the flight's lines printed
    // under the picture.
    LaunchLesson(LaunchModel &model, OrbitScene &scene, QWidget *view, LessonControls *controls,
                 std::function<void()> pathChanged, std::function<QStringList()> readouts);

    // After the path or the kept paths changed: the overlay follows and the picture is
    // composed again.
    void showPath();

    // Where to save, from the name offered (empty to cancel), and whether to print on the
    // printer chosen: the file and printing dialogs, which tests replace.
    std::function<QString(const QString &offeredName)> askSavePath;
    std::function<bool(QPrinter &printer)> askPrinter;
    // Says a failure to the user; tests replace it.
    std::function<void(const QString &message)> tell;

    void save();
    void print();

    // Where the velocity arrow's tip is drawn before the launch, and the arrows' scale.
    QPointF arrowTip() const;
    ArrowScale arrowScale() const { return overlay_.arrowScale(); }

    void paintStill(QPainter &painter, QSize size, double factor) const override;
    QRect movingBounds(const OrbitState &state) const override;
    void paintMoving(QPainter &painter, const OrbitState &state) const override;

private:
    KmView view() const;
    void choose();
    // The picture as it stands, to be drawn afresh at any size on screen, paper or white.
    picture::PaintPicture paper() const;

    LaunchModel &model_;
    OrbitScene &scene_;
    QWidget *view_;
    LessonControls *controls_;
    std::function<void()> pathChanged_;
    std::function<QStringList()> readouts_;
    // Laid out whenever the scene composes its picture, for its size and factor.
    mutable LessonOverlay overlay_;
    mutable QSize size_;
    mutable double factor_ = 1.0;
    ArrowDrag *drag_;
};

} // namespace curves::overlays
