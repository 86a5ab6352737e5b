// The Windows resources in app/win/: the icon file, the resource script and the manifest.

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "Assets.h"

namespace make_assets {
namespace {

// ======================================================================================================
// The icon file: ICONDIR, one ICONDIRENTRY per image, then the images (BMP for the small ones, PNG for
// 256 pixels), all little-endian.
// ======================================================================================================

/** Reduces a picture to 256 colours: the 255 most common colours (grouped at 5 bits per channel) and
 *  black, which index 0 holds for the transparent pixels. */
QImage toPalettised(const QImage& argb) {
    // Each bucket sums the real channel values, so its palette entry is the mean colour of its
    // pixels rather than the corner of the 5-bit cell. Pixels (200,100,50) and (204,100,50) share
    // a bucket and give (202,100,50).
    struct Bucket {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    // The map iterates in key order, and the stable sort keeps that order among equal counts, so
    // every run builds the same palette.
    std::map<int, Bucket> buckets;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Pixels below half alpha are hidden by the mask, so they take no palette slot and
            // later get index 0.
            if (qAlpha(c) < 128) continue;
            // The key packs the top five bits of red, green and blue, from 0 to 32767. For
            // example, (255,128,0) gives 31<<10 | 16<<5 | 0 = 32256.
            Bucket& bucket = buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3];
            ++bucket.count;
            bucket.r += qRed(c);
            bucket.g += qGreen(c);
            bucket.b += qBlue(c);
        }
    std::vector<std::pair<int, Bucket>> ranked(buckets.begin(), buckets.end());
    std::ranges::stable_sort(ranked,
                             [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    // Black takes index 0, and up to 255 buckets follow in order of falling count. Any left after
    // the 256th slot merge into their nearest entry below.
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (const auto& [key, bucket] : ranked) {
        if (palette.size() == 256) break;
        // A bucket exists only after at least one pixel has counted in it, so the count is never
        // zero here.
        palette.append(qRgb(bucket.r / bucket.count, bucket.g / bucket.count, bucket.b / bucket.count));
    }
    while (palette.size() < 256) palette.append(qRgb(0, 0, 0));

    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // Index 0 is the default, so transparent pixels land on the black entry the mask
            // hides.
            int best = 0;
            if (qAlpha(c) >= 128) {
                // A distance of -1 means no candidate yet. With strict "<", ties keep the lowest
                // index, so the black padding entries never beat index 0.
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                               db = qBlue(c) - qBlue(palette[i]);
                    // This is the squared RGB distance, at most 3 × 255² = 195075.
                    const long distance = dr * dr + dg * dg + db * db;
                    if (bestDistance < 0 || distance < bestDistance) {
                        best = i;
                        bestDistance = distance;
                    }
                }
            }
            indexed.setPixel(x, y, static_cast<uint>(best));
        }
    return indexed;
}

/** An icon image in the BMP form: header, palette (8 bits), colour rows and the 1-bit transparency mask,
 *  both bottom-up, rows padded to 4 bytes. */
QByteArray bmpIconImage(const QImage& argb, int bitsPerPixel) {
    // The icon is taken as square: the width serves as both sides.
    const int size = argb.width();
    const QImage indexed = bitsPerPixel == 8 ? toPalettised(argb) : QImage();
    // Colour rows are rounded up to whole 4-byte words. The mask takes one bit per pixel, so 48
    // pixels need (48+31)/32*4 = 8 bytes per mask row.
    const int colourRowBytes = (size * bitsPerPixel / 8 + 3) / 4 * 4;
    const int maskRowBytes = (size + 31) / 32 * 4;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The 40-byte bitmap header holds the width, the doubled height, 1 plane, the bit depth and no
    // compression. Then come the pixel data size, e.g. (16+4)*16 = 320 for 16 px at 8 bits, zero
    // resolutions, and 256 palette colours for 8 bits.
    out << quint32(40) << qint32(size) << qint32(2 * size)  // the height counts colour rows and mask rows
        << quint16(1) << quint16(bitsPerPixel) << quint32(0)
        << quint32((colourRowBytes + maskRowBytes) * size) << qint32(0) << qint32(0)
        << quint32(bitsPerPixel == 8 ? 256 : 0) << quint32(0);
    // The palette is written as B, G, R and a zero byte, 256 entries, since toPalettised pads to
    // 256.
    if (bitsPerPixel == 8)
        for (QRgb c : indexed.colorTable())
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    // Rows go bottom-up: the picture's last row comes first.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            if (bitsPerPixel == 8) {
                out << quint8(indexed.pixelIndex(x, y));
            } else {
                const QRgb c = argb.pixel(x, y);
                // 32-bit pixels keep their alpha, in B, G, R, A byte order.
                out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
            }
        }
        // For the sizes in kIconImages the rows are already whole words; padding only starts for
        // other widths.
        for (int pad = size * bitsPerPixel / 8; pad < colourRowBytes; ++pad) out << quint8(0);
    }
    // A set mask bit marks a transparent pixel, leftmost pixel in the high bit: x = 9 sets 0x40 in
    // byte 1. The 128 threshold matches toPalettised.
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

// One image of the icon file: its edge in pixels and its colour depth, 32 or 8.
struct IconImage {
    int size;
    int bitsPerPixel;
};
/** 256 pixels at 32 bits; 48, 32 and 16 pixels at 32 and at 8 bits. */
constexpr std::array kIconImages{IconImage{256, 32}, IconImage{48, 32}, IconImage{32, 32}, IconImage{16, 32},
                                 IconImage{48, 8},   IconImage{32, 8},  IconImage{16, 8}};

// Each size is drawn once. The 256-pixel image is stored as PNG and the rest as BMP. The file is a
// 6-byte header, then a 16-byte entry per image, then the image bytes in the same order.
QByteArray iconFile() {
    std::vector<QByteArray> images;
    for (const IconImage& icon : kIconImages) {
        const QImage picture = drawIcon(icon.size);
        images.push_back(icon.size == 256 ? pngBytes(picture) : bmpIconImage(picture, icon.bitsPerPixel));
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved 0, type 1 for an icon, then the number of images.
    out << quint16(0) << quint16(1) << quint16(kIconImages.size());
    // The first image starts after the header and all entries: 6 + 16 × 7 = 118.
    quint32 offset = 6 + 16 * kIconImages.size();
    for (std::size_t i = 0; i < kIconImages.size(); ++i) {
        const IconImage& icon = kIconImages[i];
        // Width and height 0 mean 256; a colour count of 0 means 256 or more colours.
        out << quint8(icon.size % 256) << quint8(icon.size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(icon.bitsPerPixel) << quint32(images[i].size()) << offset;
        // Each offset is the running sum of earlier image sizes. The data written below must
        // follow the same order as the entries.
        offset += images[i].size();
    }
    for (const QByteArray& image : images) out.writeRawData(image.constData(), image.size());
    return bytes;
}

// ======================================================================================================
// Windows version resource and manifest
// ======================================================================================================

const QString kDescription = QStringLiteral(
    "Explore how radiation is emited from objects with temperature greater than absolute zero");
// Only the resource script uses this, as its LongVersion value.
const QString kLongVersion = QStringLiteral("2026 www.brightnook.example");

// arg fills both %1 markers with the description (FileDescription and PackageInfo) and %2 with the
// long version. The text is returned as UTF-8 bytes.
QByteArray resourceScript() {
    return QStringLiteral(
               R"(// Windows resources of Sableform Radiation: icon, manifest and version information.
// Generated by tools/make_assets (target generate-assets); edit the generator, not this file.

IDI_ICON1 ICON "emitra.ico"

// 1 = the manifest Windows reads when it starts the process; 24 = RT_MANIFEST.
1 24 "emitra.manifest"

1 VERSIONINFO
FILEVERSION 1,0,0,0
PRODUCTVERSION 1,0,0,0
FILEFLAGSMASK 0x3F
FILEFLAGS 0x0
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
// FILEOS 0x40004: Windows NT, 32/64-bit API; FILETYPE 0x1: an application.
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "CompanyName", "Brightnook"
            VALUE "FileDescription", "%1"
            VALUE "FileVersion", "1.0.0.0"
            VALUE "InternalName", "Emitra"
            VALUE "LegalCopyright", "Copyright (C) 2026 Brightnook"
            VALUE "LongVersion", "%2"
            VALUE "OriginalFilename", "sableform-radiation.exe"
            VALUE "PackageInfo", "%1"
            VALUE "ProductName", "Sableform Radiation"
            VALUE "ProductVersion", "1-0"
            VALUE "Release", "Final"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
)")
        .arg(kDescription, kLongVersion)
        .toUtf8();
}

// arg puts the description into the description element. The result is returned as UTF-8 to match
// the XML declaration.
QByteArray manifest() {
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<!-- Generated by tools/make_assets (target generate-assets); edit the generator, not this file. -->
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Brightnook.SableformRadiation" version="1.0.0.0"/>
  <description>%1</description>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <!-- Runs with the rights of the user who starts it; never asks for elevation. -->
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <!-- Windows 7 -->
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
      <!-- Windows 8 -->
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
      <!-- Windows 8.1 -->
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
      <!-- Windows 10 -->
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
  <dependency>
    <dependentAssembly>
      <!-- Common controls version 6: the system's current look for native controls and dialogs. -->
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
)")
        .arg(kDescription)
        .toUtf8();
}

}  // namespace

// The script names the icon and the manifest by file name alone, so all three are written into the
// same directory.
void writeWindowsResources(Output& out) {
    out.write("app/win/emitra.ico", iconFile());
    out.write("app/win/emitra.rc", resourceScript());
    out.write("app/win/emitra.manifest", manifest());
}

}  // namespace make_assets
