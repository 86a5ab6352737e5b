// make_assets: draws every file the program ships beside itself, and its Windows resources.
//
//   make_assets <repository root>
//
// writes, below the root:
//   assets/Brightnooksmall.png                the maker's logo, 150 x 55
//   assets/OpeningPic{VisOs,RedOs,GreenOs,BlueOs,NIRs}.png
//                                             one landscape in visible colour and in four single bands
//   assets/BlackFabrics{VISs,NIRsm}.png       three black fabrics in visible light and in near infrared
//   assets/docs/RadiationKeyTerms.pdf         the glossary the Key Terms menu opens
//   app/win/emitra.ico, emitra.rc, emitra.manifest
//
// The output depends only on this code and the Nimbus Sans font: no clock, no random numbers, so a
// rerun reproduces every file byte for byte.

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

#include "Assets.h"

namespace make_assets {

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

void Output::write(const QString& relativePath, const QByteArray& bytes) {
    const QString path = root_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
}

}  // namespace make_assets

int main(int argc, char** argv) {
    using namespace make_assets;
    qputenv("QT_QPA_PLATFORM", "offscreen");  // draws into files only: no display needed
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <repository root>\n");
        return 2;
    }
    // The font database names a family with its foundry: "Nimbus Sans [urw]".
    if (QFontInfo(QFont(kFontFamily)).family().section(QStringLiteral(" ["), 0, 0) != kFontFamily) {
        std::fprintf(stderr, "make_assets: the font \"Nimbus Sans\" is missing (Debian: fonts-urw-base35)\n");
        return 1;
    }

    Output out(QString::fromLocal8Bit(argv[1]));
    writeLogo(out);
    writeScenes(out);
    writeKeyTerms(out);
    writeWindowsResources(out);
    return out.ok() ? 0 : 1;
}
