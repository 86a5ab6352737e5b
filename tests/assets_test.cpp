// The files shipped beside the program, checked for what a person would notice if their generator
// broke: the pictures open at their sizes and show what the lessons say they show, the key-terms
// document is a PDF of several pages, and the Windows icon holds its seven images.
//
// CTest runs the suites in the program's folder, where the build copies assets/; the icon stays in the
// source tree (it is built into the Windows executable), found from this file's own path.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <utility>

#include "tools/scene_layout.h"

namespace {

using namespace scene_layout;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Opens a picture beside the program; a failure names the folder it was looked for in. */
QImage picture(const char* file) {
    const QImage image(QString::fromUtf8(file));
    EXPECT_FALSE(image.isNull()) << file << " does not open in " << QDir::currentPath().toStdString();
    return image;
}

/** Mean grey level of a patch of a picture [0 .. 255]. */
double meanGrey(const QImage& image, const QRect& patch) {
    double sum = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (patch.width() * patch.height());
}

TEST(ShippedPictures, OpenAtTheSizesTheyAreDrawnAt) {
    const QSize photo(kPhotoWidth, kPhotoHeight);
    const std::pair<const char*, QSize> cases[] = {
        {"Brightnooksmall.png", QSize(kLogoWidth, kLogoHeight)},
        {"OpeningPicVisOs.png", photo},
        {"OpeningPicRedOs.png", photo},
        {"OpeningPicGreenOs.png", photo},
        {"OpeningPicBlueOs.png", photo},
        {"OpeningPicNIRs.png", photo},
        {"BlackFabricsVISs.png", photo},
        {"BlackFabricsNIRsm.png", photo},
    };
    for (const auto& [file, size] : cases) {
        SCOPED_TRACE(file);
        const QImage image = picture(file);
        EXPECT_EQ(image.size(), size);
        EXPECT_LT(QFileInfo(QString::fromUtf8(file)).size(), 1 << 20);
    }
}

TEST(LandscapePictures, ShowHowEachBandMeetsLeavesWaterAndSky) {
    struct Sample {
        const char* file;
        QRect patch;
    };
    struct Contrast {
        const char* why;
        Sample brighter;
        Sample darker;
    };
    const Sample nirMeadow{"OpeningPicNIRs.png", kMeadowPatch};
    const Contrast cases[] = {
        {"leaves reflect NIR and absorb red", nirMeadow, {"OpeningPicRedOs.png", kMeadowPatch}},
        {"leaves reflect NIR and absorb blue", nirMeadow, {"OpeningPicBlueOs.png", kMeadowPatch}},
        {"leaves reflect more green than red",
         {"OpeningPicGreenOs.png", kMeadowPatch},
         {"OpeningPicRedOs.png", kMeadowPatch}},
        {"water absorbs the NIR that leaves reflect", nirMeadow, {"OpeningPicNIRs.png", kOpenWaterPatch}},
        {"the sky scatters blue more than red",
         {"OpeningPicBlueOs.png", kClearSkyPatch},
         {"OpeningPicRedOs.png", kClearSkyPatch}},
        {"the sky scatters little NIR",
         {"OpeningPicBlueOs.png", kClearSkyPatch},
         {"OpeningPicNIRs.png", kClearSkyPatch}},
    };
    constexpr double kClearlyBrighter = 25;  // grey levels
    for (const Contrast& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_GT(meanGrey(picture(c.brighter.file), c.brighter.patch),
                  meanGrey(picture(c.darker.file), c.darker.patch) + kClearlyBrighter);
    }
}

TEST(LandscapePictures, VisibleColoursAreGreenGrassAndBlueSky) {
    const QImage visible = picture("OpeningPicVisOs.png");
    const QRgb grass = visible.pixel(kMeadowPatch.center());
    const QRgb sky = visible.pixel(kClearSkyPatch.center());
    EXPECT_GT(qGreen(grass), qRed(grass));
    EXPECT_GT(qGreen(grass), qBlue(grass));
    EXPECT_GT(qBlue(sky), qGreen(sky));
    EXPECT_GT(qGreen(sky), qRed(sky));
}

TEST(BlackFabricPictures, LookAlikeInVisibleLightAndDifferInNearInfrared) {
    const QImage visible = picture("BlackFabricsVISs.png");
    const QImage nir = picture("BlackFabricsNIRsm.png");
    std::array<double, 3> visibleGrey{}, nirGrey{};
    for (std::size_t i = 0; i < kFabricPieces.size(); ++i) {
        const int inset = kFabricEdgeMargin + 10;
        const QRect cloth = kFabricPieces[i].adjusted(inset, inset, -inset, -inset);
        visibleGrey[i] = meanGrey(visible, cloth);
        nirGrey[i] = meanGrey(nir, cloth);
        EXPECT_LT(visibleGrey[i], 80) << "fabric " << kFabricLabels[i] << " is not black in visible light";
    }
    const auto [darkest, brightest] = std::ranges::minmax(visibleGrey);
    EXPECT_LT(brightest - darkest, 10) << "the fabrics do not look alike in visible light";

    // The lamp experiment's answers: A absorbs the most NIR, B the least, C lies between.
    ASSERT_EQ(kFabricLabels, (std::array<char, 3>{'A', 'B', 'C'}));
    EXPECT_LT(nirGrey[0] + 25, nirGrey[2]) << "A should be darker than C in NIR";
    EXPECT_LT(nirGrey[2] + 25, nirGrey[1]) << "C should be darker than B in NIR";
}

TEST(KeyTermsDocument, IsAPdfOfSeveralPages) {
    const QByteArray pdf = readAll(QStringLiteral("docs/RadiationKeyTerms.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "docs/RadiationKeyTerms.pdf is missing or not a PDF";
    const qsizetype pages = pdf.count("/Type /Page") - pdf.count("/Type /Pages");
    EXPECT_GT(pages, 1);
}

TEST(WindowsIcon, HoldsSixteenThirtyTwoAndFortyEightAtEightAndThirtyTwoBitsAnd256AtThirtyTwo) {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "app/win/emitra.ico";
    const QByteArray icon = readAll(QString::fromStdString(path.string()));
    ASSERT_FALSE(icon.isEmpty()) << path << " is missing";

    QDataStream in(icon);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, type = 0, count = 0;
    in >> reserved >> type >> count;
    EXPECT_EQ(type, 1) << "not an icon file";

    std::set<std::pair<int, int>> found;  // {size, bits per pixel}
    for (int i = 0; i < count; ++i) {
        quint8 width = 0, height = 0, colours = 0, pad = 0;
        quint16 planes = 0, bitsPerPixel = 0;
        quint32 bytes = 0, offset = 0;
        in >> width >> height >> colours >> pad >> planes >> bitsPerPixel >> bytes >> offset;
        const int size = width == 0 ? 256 : width;
        SCOPED_TRACE(testing::Message() << size << " pixels, " << bitsPerPixel << " bits");
        const QByteArray image = icon.mid(offset, bytes);
        ASSERT_EQ(image.size(), qsizetype(bytes));
        found.insert({size, bitsPerPixel});

        if (image.startsWith("\x89PNG")) {
            EXPECT_EQ(QImage::fromData(image).size(), QSize(size, size));
            continue;
        }
        // A BMP image: header, 256-colour palette when 8 bits, colour rows, then the transparency mask.
        QDataStream header(image);
        header.setByteOrder(QDataStream::LittleEndian);
        quint32 headerSize = 0;
        qint32 bmpWidth = 0, bmpHeight = 0;
        quint16 bmpPlanes = 0, bmpBits = 0;
        header >> headerSize >> bmpWidth >> bmpHeight >> bmpPlanes >> bmpBits;
        EXPECT_EQ(bmpWidth, size);
        EXPECT_EQ(bmpBits, bitsPerPixel);
        const int palette = bitsPerPixel == 8 ? 256 * 4 : 0;
        const int maskRow = (size + 31) / 32 * 4;
        EXPECT_EQ(image.size(), int(headerSize) + palette + size * size * bitsPerPixel / 8 + maskRow * size);
    }
    const std::set<std::pair<int, int>> expected{{16, 8},  {32, 8},  {48, 8},  {16, 32},
                                                 {32, 32}, {48, 32}, {256, 32}};
    EXPECT_EQ(count, 7);
    EXPECT_EQ(found, expected);
}

}  // namespace
