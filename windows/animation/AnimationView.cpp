// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationView.h"

#include "platform/Accessibility.h"

#include <QEvent>
#include <QPaintEvent>

namespace curves {

// Links a scene and the widget showing it by a pointer each way: sizes, zoom factors, paint events
// and the first showing go to the scene, its repaint requests to the widget. Each destructor
// clears the other side's pointer, which is why calls across the link test theirs for null.
AnimationScene::~AnimationScene()
{
    if (view_ != nullptr)
        view_->scene_ = nullptr;
}

void AnimationScene::repaint(const QRegion &region) const
{
    if (view_ != nullptr && view_->isVisible() && !region.isEmpty())
        view_->repaint(region);
}

void AnimationScene::update() const
{
    if (view_ != nullptr)
        view_->update();
}

QFont AnimationScene::viewFont() const
{
    return view_ != nullptr ? view_->font() : QFont();
}

AnimationView::AnimationView(QWidget *parent, AnimationScene &scene)
    : QWidget(parent), scene_(&scene)
{
    // Set before layOut(), because a scene composing its picture may ask for viewFont(), which
    // reads the font through this pointer.
    scene.view_ = this;
    platform::showAsPicture(this);
    layOut();
}

AnimationView::~AnimationView()
{
    if (scene_ != nullptr)
        scene_->view_ = nullptr;
}

void AnimationView::zoomTo(double factor)
{
    factor_ = factor;
    layOut();
    update();
}

void AnimationView::coverParent()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parentWidget()->installEventFilter(this);
    // The position stays and the size takes up the rest: at (10, 20) in a 300 by 200 parent the
    // view becomes 290 by 180.
    setGeometry(QRect(pos(), parentWidget()->size() - QSize(x(), y())));
}

bool AnimationView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(QRect(pos(), parentWidget()->size() - QSize(x(), y())));
    return QWidget::eventFilter(watched, event);
}

void AnimationView::paintEvent(QPaintEvent *event)
{
    if (scene_ == nullptr)
        return;
    QPainter painter(this);
    scene_->paint(painter, event->region());
}

void AnimationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AnimationView::showEvent(QShowEvent *event)
{
    if (!shownOnce_ && scene_ != nullptr) {
        shownOnce_ = true;
        scene_->shownFirst();
    }
    QWidget::showEvent(event);
}

void AnimationView::layOut()
{
    if (scene_ == nullptr)
        return;
    // Stored first, since scenes read viewSize() and factor() while they compose.
    scene_->size_ = size();
    scene_->factor_ = factor_;
    scene_->layOut(size(), factor_);
}

} // namespace curves
