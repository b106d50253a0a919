// SPDX-License-Identifier: GPL-3.0-or-later
// Which files the browser hands to its engine: whole web archives only.
#include "DocumentFile.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each shipped file is its own control: it must pass whole and fail once its tail is gone.
TEST(WholeWebArchive, TheShippedDocumentsAreWhole)
{
    // Without the Subdirectories flag the iterator stays in this one folder, and QDir::Files
    // leaves out directories.
    QDirIterator shipped(QStringLiteral(CURVES_ASSETS_DIR "/e/Новая папка"), QDir::Files);
    int documents = 0;
    while (shipped.hasNext()) {
        QFile file(shipped.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(curves::isWholeWebArchive(bytes)) << shipped.fileName().toStdString();
        // Losing the last 40 bytes leaves the headers intact, so a check that reads only the start
        // of the file would fail here.
        EXPECT_FALSE(curves::isWholeWebArchive(bytes.left(bytes.size() - 40)))
            << shipped.fileName().toStdString() << " cut short";
        ++documents;
    }
    // An empty or absent folder would skip the loop and pass unnoticed; the count prevents that.
    EXPECT_EQ(documents, 4);
}

TEST(WholeWebArchive, AcceptsTheFormsOtherToolsSaveAndRefusesTheRest)
{
    // A delimiter line is two hyphens plus the boundary: b1 gives --b1, closed by --b1--, and
    // ----=_NextPart_01D9 gives six leading hyphens.
    const struct {
        const char *what;
        // The random row passes its length, 9, because its fourth byte is zero and would otherwise
        // end the array after three.
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"LF line ends, unquoted boundary",
         "MIME-Version: 1.0\nContent-Type: multipart/related; boundary=b1\n\n--b1\n"
         "Content-Type: text/html\n\n<p>x</p>\n--b1--\n",
         true},
        {"a preamble, the boundary on a folded line, trailing blank lines",
         "MIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n"
         "\tboundary=\"----=_NextPart_01D9\"\r\n\r\nThis is a single-file web page.\r\n\r\n"
         "------=_NextPart_01D9\r\nContent-Location: file:///C:/x.htm\r\n\r\n<p>x</p>\r\n"
         "------=_NextPart_01D9--\r\n\r\n\r\n",
         true},
        {"not multipart", "Content-Type: text/html\r\n\r\n<p>x</p>\r\n", false},
        {"no part before the closing delimiter",
         "Content-Type: multipart/related; boundary=\"b\"\r\n\r\n--b--\r\n", false},
        {"cut short", "Content-Type: multipart/related; boundary=\"b\"\r\n\r\n--b\r\n\r\n<p>",
         false},
        {"no headers", "--b\r\n\r\n<p>x</p>\r\n--b--\r\n", false},
        {"empty", "", false},
        {"random bytes", QByteArray("\x8f\x03\xff\x00\x12\n\n\x7f\xe1", 9), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(curves::isWholeWebArchive(c.bytes), c.whole) << c.what;
}

} // namespace
