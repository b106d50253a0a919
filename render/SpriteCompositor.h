// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Raster.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace curves {

class Surface;

// Moves one keyed sprite over a background picture on a window's surface: keeps the
// background in memory and the background patch under the sprite, puts the patch back
// before the sprite is drawn at its next place. A tick never repaints the whole surface.
//
// Load failures throw Error ("Cannot open file ..." or "Bitmap image is not valid"). After a
// failed load, startAt, restore, drawMove and restartAt draw nothing and throw
// nothing; reloadBackground still tries its load and throws only its own failure.
class SpriteCompositor {
public:
    // File names are relative to the working directory.
    static constexpr const char *kSpriteFile = "спутник2.bmp";

    // Loads the background, draws it at (0, 0), and loads the sprite. The window surface
    // must outlive the compositor.
    void load(Surface &surface, const QString &backgroundFileName);

    // Saves the first background patch at start, the sprite's first top-left corner. The
    // caller computes start after load, so a model may place the sprite once the pictures
    // are in.
    void startAt(QPoint start);

    // Draws the patch saved last at old (it need not be where it was saved).
    void restore(QPoint old);

    // One move of the sprite, presented on the surface in one repaint: the patch saved last
    // drawn at old, then the background patch at next saved and the sprite drawn there with
    // its key colour left out.
    void drawMove(QPoint old, QPoint next);

    // Loads the background file again and draws it at (0, 0); the saved patch stays.
    void reloadBackground();

    // For a flight that starts afresh at `start`: takes the satellite off the surface (the
    // patch saved under it goes back where it was drawn) and saves the patch at `start`
    // instead, so the next restore there puts back that place's own background.
    void restartAt(QPoint start);

private:
    bool loaded() const { return window != nullptr && !saveUnder.isNull(); }
    void drawPatch(QPoint old);
    void drawSprite(QPoint next);
    void savePatch(QPoint at);

    Surface *window = nullptr;
    QString backgroundFile;

    QImage background; // opaque
    QImage sprite;     // key-coloured pixels transparent, prepared once at load
    QImage saveUnder;  // transparent where the patch lay outside background
    qint32 spriteWidth = 0;
    qint32 spriteHeight = 0;
    PixelRect spriteRect;
    PixelRect posRect;
    bool drawnAtPosRect = false; // the satellite stands on the patch saved last
};

} // namespace curves
