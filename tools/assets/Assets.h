#pragma once

// What the parts of make_assets share: the one font every text is set in, the writer of the files, and
// each product's drawing entry point.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace make_assets {

/** The face of every text the generator sets; the only font it depends on. */
inline const QString kFontFamily = QStringLiteral("Nimbus Sans");

/** A picture as the bytes of a PNG file, at the strongest compression. */
QByteArray pngBytes(const QImage& image);

/** Writes files below the repository root, creating folders as needed. A file that cannot be written is
 *  reported on stderr, the rest are still written, and ok() turns false. */
class Output {
  public:
    explicit Output(const QString& root) : root_(root) {}

    bool ok() const { return ok_; }

    void write(const QString& relativePath, const QByteArray& bytes);
    void write(const QString& relativePath, const QImage& image) { write(relativePath, pngBytes(image)); }

  private:
    QDir root_;
    bool ok_ = true;
};

/** assets/Brightnooksmall.png. */
void writeLogo(Output& out);
/** The application icon at one size, `size` x `size` pixels with transparent corners. */
QImage drawIcon(int size);
/** The landscape and black-fabric photographs in assets/. */
void writeScenes(Output& out);
/** assets/docs/RadiationKeyTerms.pdf. */
void writeKeyTerms(Output& out);
/** app/win/emitra.ico, emitra.rc and emitra.manifest. */
void writeWindowsResources(Output& out);

}  // namespace make_assets
