// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace curves::test {

// Runs a test inside a fresh empty folder, the way the program runs inside its data folder.
class InTemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString &name) const { return folder_.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    void writeBitmap(const QString &name, const QImage &image) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};

// The bytes of a BMP file with a 40-byte header and a grey palette of paletteSize entries.
QByteArray bmpFile(int width, int height, int bitsPerPixel, int compression, int paletteSize,
                   const QByteArray &pixels);

QByteArray readFile(const QString &path);

} // namespace curves::test
