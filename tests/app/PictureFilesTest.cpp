// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The banner and icon files as committed (drawn by tools/banner): their exact kind, and
// the icon's images as the programs' windows take them.
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <gtest/gtest.h>

#include "AppResources.h"

using namespace chncalendar;
using namespace chncalendar::app;

namespace {

QByteArray ReadAppFile(const char* name)
{
    QFile file(QStringLiteral(CHN_SOURCE_DIR "/app/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 U32(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 U16(const QByteArray& bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

}  // namespace

TEST(PictureFiles, BannerIsA304By65UncompressedTwentyFourBitBitmap)
{
    const QByteArray bmp = ReadAppFile("Banner.bmp");
    ASSERT_EQ(bmp.size(), 59334);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(U32(bmp, 2), 59334u);
    EXPECT_EQ(U32(bmp, 18), 304u);  // width
    EXPECT_EQ(U32(bmp, 22), 65u);   // height, bottom-up
    EXPECT_EQ(U16(bmp, 28), 24);    // bits per pixel
    EXPECT_EQ(U32(bmp, 30), 0u);    // uncompressed

    // Red lettering on a dark background.
    const QImage banner = QImage::fromData(bmp, "BMP");
    int red = 0, dark = 0;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x) {
            const QColor c = banner.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            dark += c.lightness() < 50;
        }
    EXPECT_GT(red, 1500);
    EXPECT_GT(dark, banner.width() * banner.height() / 2);
}

TEST(PictureFiles, IconHoldsA16And32PixelImageOf256Colours)
{
    const QByteArray ico = ReadAppFile("Project1.ico");
    ASSERT_GE(ico.size(), 6 + 2 * 16);
    EXPECT_EQ(U16(ico, 0), 0);  // reserved
    EXPECT_EQ(U16(ico, 2), 1);  // an icon
    ASSERT_EQ(U16(ico, 4), 2);  // two images
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        const int entry = 6 + 16 * i;
        EXPECT_EQ(quint8(ico[entry]), sizes[i]);
        EXPECT_EQ(quint8(ico[entry + 1]), sizes[i]);
        EXPECT_EQ(U16(ico, entry + 6), 8);  // bits per pixel
        const quint32 offset = U32(ico, entry + 12);
        ASSERT_LE(offset + 40, quint32(ico.size()));
        EXPECT_EQ(U16(ico, int(offset) + 14), 8);  // the image's own header agrees
        EXPECT_EQ(U32(ico, int(offset) + 8), quint32(2 * sizes[i]));  // colour rows + mask rows
    }
}

// The windows' icon images (PNG) are the .ico's two images, pixel for pixel, and the
// windows show them.
TEST(PictureFiles, IconImagesBesideTheIcoAreItsImages)
{
    QBuffer ico;
    ico.setData(ReadAppFile("Project1.ico"));
    ico.open(QIODevice::ReadOnly);
    QImageReader reader(&ico, "ico");
    ASSERT_EQ(reader.imageCount(), 2);
    const QIcon programIcon = ProgramIcon();
    for (int i = 0; i < 2; ++i) {
        QImage fromIco;
        ASSERT_TRUE(reader.jumpToImage(i) && reader.read(&fromIco));
        const int size = fromIco.width();
        SCOPED_TRACE(size);
        const QString pngName = QStringLiteral("Project1-%1.png").arg(size);
        const QImage png = QImage::fromData(ReadAppFile(pngName.toLatin1().constData()), "PNG");
        EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), fromIco.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(programIcon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                  fromIco.convertToFormat(QImage::Format_ARGB32));
    }
}
