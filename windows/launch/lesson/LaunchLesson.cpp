// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchLesson.h"

#include "ArrowDrag.h"
#include "LaunchPaper.h"
#include "PictureExport.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace curves::overlays {

// Joins the lesson's controls, the launch model and the orbit scene. A change in the controls goes
// through choose() and showPath() into the overlay, and the scene then composes its picture again;
// a dragged arrow sets the model's velocity and calls pathChanged_. The scene calls paintStill()
// to lay the overlay out and draw it, and the size and factor kept there are used again by save()
// and print(). Those two ask through replaceable functions and draw from the copy that paper()
// makes.
LaunchLesson::LaunchLesson(LaunchModel &model, OrbitScene &scene, QWidget *view,
                           LessonControls *controls, std::function<void()> pathChanged,
                           std::function<QStringList()> readouts)
    : QObject(view), model_(model), scene_(scene), view_(view), controls_(controls),
      pathChanged_(std::move(pathChanged)), readouts_(std::move(readouts)),
      drag_(new ArrowDrag(view, [this] {
          // Worked out afresh on each press and move, so the drag follows the present phase, zoom
          // and speed. `this->` is needed because the constructor's own parameter is also called
          // `view`.
          return ArrowDrag::Place{controls_->arrows() && model_.phase() == FlightPhase::Ready,
                                  this->view(), model_.height(), arrowTip(), arrowScale()};
      }))
{
    askSavePath = [this](const QString &offered) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        return QFileDialog::getSaveFileName(
            view_, QStringLiteral("Сохранить рисунок"), QDir(folder).filePath(offered),
            QStringLiteral("Рисунок PNG (*.png);;Рисунок SVG (*.svg)"));
    };
    askPrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, view_);
        dialog.setWindowTitle(QStringLiteral("Печать рисунка"));
        return dialog.exec() == QDialog::Accepted;
    };
    tell = [this](const QString &message) {
        QMessageBox::warning(view_, QStringLiteral("Рисунок не сохранён"), message);
    };
    connect(controls_, &LessonControls::changed, this, [this] { choose(); });
    connect(controls_, &LessonControls::saveAsked, this, [this] { save(); });
    connect(controls_, &LessonControls::printAsked, this, [this] { print(); });
    connect(drag_, &ArrowDrag::dragged, this, [this](double along, double up) {
        // The model must hold the new velocity before pathChanged_ shows the launch.
        model_.setLaunchVelocity({along, up});
        pathChanged_();
    });
    // The overlay takes the controls' starting choice and the path before the scene is given it to
    // draw.
    choose();
    scene_.setOverlay(this);
}

// Uses the same view and scale that the drag is given, so the tip that is pressed and the velocity
// read back from the pointer share one geometry.
QPointF LaunchLesson::arrowTip() const
{
    return launchArrowTip(view(), model_.speed(), model_.height(), model_.angle(), arrowScale());
}

KmView LaunchLesson::view() const
{
    return {scene_.toPixels({0.0, 0.0}), scene_.pixelsPerKm()};
}

void LaunchLesson::choose()
{
    // The values are matched by position, so their order must follow that of the type choose()
    // takes.
    overlay_.choose({controls_->geometry(), controls_->energy(), controls_->arrows(),
                     controls_->areas(), controls_->sectors(), controls_->thirdLaw()});
    showPath();
}

void LaunchLesson::showPath()
{
    // The overlay needs the new path before the scene composes, or the old one would be drawn
    // again.
    overlay_.showPath(model_.orbit(), model_.keptPaths().thirdLawTable());
    scene_.recompose();
}

void LaunchLesson::paintStill(QPainter &painter, QSize size, double factor) const
{
    // The scene composes its still picture after each change of size or zoom: the overlay is
    // laid out for it here, once, for the moving part too.
    size_ = size;
    factor_ = factor;
    overlay_.layOut(size, factor, false);
    overlay_.paintStill(painter, view());
}

QRect LaunchLesson::movingBounds(const OrbitState &state) const
{
    return overlay_.movingBounds(view(), state);
}

void LaunchLesson::paintMoving(QPainter &painter, const OrbitState &state) const
{
    overlay_.paintMoving(painter, view(), state);
}

picture::PaintPicture LaunchLesson::paper() const
{
    std::vector<Orbit> kept;
    for (const KeptPaths::Kept &path : model_.keptPaths().paths())
        kept.push_back(path.orbit);
    // The view holds screen pixels, so the returned function has to be called with the screen's
    // size and enlarged by the painter's scale.
    const picture::LaunchScene scene{view(), model_.orbit(), model_.flightTime(), kept};
    // Everything is captured by value, so later changes to the model do not reach this picture. It
    // is mutable because layOut() changes the copied overlay, while the one on screen keeps its
    // own layout.
    return [scene, overlay = overlay_, factor = factor_](QPainter &painter, QSize size,
                                                         bool onWhite) mutable {
        overlay.layOut(size, factor, onWhite);
        picture::paintLaunchPaper(painter, scene, overlay, onWhite);
    };
}

void LaunchLesson::save()
{
    const QString path =
        askSavePath(picture::defaultPictureName(model_.orbit(), QStringLiteral("png")));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString failure = picture::savePicture(path, paper(), size_, controls_->onWhite());
    if (!failure.isEmpty())
        tell(failure);
}

void LaunchLesson::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture::defaultPictureName(model_.orbit(), QStringLiteral("pdf")));
    if (!askPrinter(printer))
        return;
    // The picture and the readouts are taken after the dialog closes, so the page shows the flight
    // as it stands then.
    picture::printPicture(printer, paper(), size_, readouts_(), controls_->onWhite());
}

} // namespace curves::overlays
