// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegImage.h"

#include "Error.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace curves {

namespace {

// Decodes JPEG bytes with libjpeg, turning its C-style failures into one exception. decodeJpeg
// owns the decompressor and the image; decodeInto fills them and returns false when a test fails
// or an error callback jumps back to its setjmp. The exception is thrown only after that return,
// so it never has to unwind through libjpeg's C frames.
constexpr const char *kInvalidJpeg = "JPEG image is not valid";
constexpr JDIMENSION kMaxSide = 8192;

// base must stay the first member: libjpeg keeps a pointer to it, which onFatalError casts back to
// the whole structure to reach escape.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void onFatalError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

// A corrupt-data warning means libjpeg would make up pixels: treat it as fatal.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        onFatalError(info);
}

// Zeroing info lets the destructor run even if creation failed early, because libjpeg's destroy
// call skips a null memory manager.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

// No C++ object with a destructor lives in this frame, so a longjmp out of libjpeg skips
// none; the image is the caller's.
bool decodeInto(Decompressor &d, const QByteArray &data, QImage &image)
{
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = onFatalError;
    d.errors.base.emit_message = onMessage;
    if (setjmp(d.errors.escape))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (d.info.image_width == 0 || d.info.image_height == 0 || d.info.image_width > kMaxSide ||
        d.info.image_height > kMaxSide)
        return false;
    image = QImage(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height),
                   QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Four bytes per pixel with blue first match an RGB32 line on a little-endian machine, so
    // libjpeg can write straight into the image.
    d.info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 4)
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    QImage image;
    Decompressor decoder;
    if (!decodeInto(decoder, data, image))
        throw Error(kInvalidJpeg);
    return image;
}

} // namespace curves
