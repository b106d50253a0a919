// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures and writes them into the assets folder given on the
// command line (built-in pictures to builtin/, run-time files to runtime/, the
// application icon's sizes and scalable drawing beside them).

#include "Diagrams.h"
#include "MoonIconSvg.h"
#include "Palette.h"
#include "Satellite.h"
#include "Scenes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

namespace {

void write(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

void writeText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

void writeAll(const QDir &assets)
{
    const QString builtin = assets.filePath("builtin/"), runtime = assets.filePath("runtime/");
    for (const QString &folder : {builtin, runtime}) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error(("Cannot create " + folder).toStdString());
    }
    const QImage sprite = pictures::satelliteSprite();
    write(sprite, runtime + QString::fromUtf8("спутник2.bmp"), "bmp");

    const QImage demo = pictures::toIndexed8(pictures::demonstrationScene(sprite.size()));
    write(demo, builtin + "demo.bmp", "bmp");
    write(demo, runtime + QString::fromUtf8("фон2.bmp"), "bmp");

    // One palette for both crops, so the two files agree pixel for pixel.
    const QImage transform = pictures::toIndexed8(pictures::transformationScene(sprite.size()));
    write(transform.copy(8, 0, 1000, 632), builtin + "transform.bmp", "bmp");
    write(transform.copy(0, 0, 1000, 632), runtime + QString::fromUtf8("фон3.bmp"), "bmp");

    // Each built-in picture also at twice the size it is shown at, for large zoom factors.
    write(pictures::mainScene(1), builtin + "main.jpg", "jpeg", 90);
    write(pictures::mainScene(2), builtin + "main@2x.jpg", "jpeg", 90);
    for (const pictures::Diagram &diagram : pictures::diagrams()) {
        write(diagram.draw(diagram.stored, nullptr), builtin + diagram.file, "jpeg", 92);
        write(diagram.draw(diagram.shown * 2, nullptr),
              builtin + QString::fromLatin1(diagram.file).replace(".jpg", "@2x.jpg"), "jpeg", 92);
    }

    write(pictures::launchEarth(512), builtin + "launch-earth.png", "png");
    write(pictures::launchSky(1024), builtin + "launch-sky.jpg", "jpeg", 90);

    write(pictures::moonIcon(32, Qt::black), builtin + "icon.bmp", "bmp");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        write(pictures::moonIcon(side, Qt::transparent),
              assets.filePath(QStringLiteral("icon-%1.png").arg(side)), "png");
    writeText(pictures::moonIconSvg(), assets.filePath("icon.svg"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures ASSETS_FOLDER\n");
        return 2;
    }
    try {
        writeAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
