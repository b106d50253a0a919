// SPDX-License-Identifier: GPL-3.0-or-later
// bmp-check FILE...: tells, for each picture, whether the program would load it.
#include "BitmapFile.h"
#include "Error.h"

#include <QString>

#include <cstdio>

// Returns 0 when every named file loads, 1 when at least one raises curves::Error and 2 when none
// is named; a failed file does not stop those after it.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bmp-check FILE...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        try {
            const curves::Bitmap bitmap = curves::loadBitmap(name);
            std::printf("%s: ok %dx%d %d-bit\n", argv[i], bitmap.image.width(),
                        bitmap.image.height(), bitmap.bitsPerPixel);
        } catch (const curves::Error &error) {
            // Other exception types are not caught and would end the run.
            std::printf("%s: %s\n", argv[i], error.what());
            status = 1;
        }
    }
    return status;
}
