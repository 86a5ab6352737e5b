#include "framework/Picture.h"

#include <cstdint>

#include <QFile>
#include <QImageReader>
#include <QPainter>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/QtSupport.h"

namespace fw {

namespace {

// The backend of a picture's Graphics: opens a painter on the image when drawing starts and ends it when
// the pixels are read, so the image is complete whenever someone looks at it.
class PictureBackend : public GraphicsBackend {
  public:
    explicit PictureBackend(QImage& image) : image_(image) {}
    ~PictureBackend() override { End(); }

    void DrawLine(const GraphicsState& s, double x1, double y1, double x2, double y2) override {
        Painter().DrawLine(s, x1, y1, x2, y2);
    }
    void FillRect(const GraphicsState& s, double x, double y, double width, double height) override {
        Painter().FillRect(s, x, y, width, height);
    }
    void DrawString(const GraphicsState& s, std::string_view text, double x, double y) override {
        Painter().DrawString(s, text, x, y);
    }
    void DrawObject(const GraphicsState& s, const StringShape& shape, double x, double y) override {
        Painter().DrawObject(s, shape, x, y);
    }
    void DrawPicture(const GraphicsState& s, const Picture& picture, double x, double y, double width,
                     double height, double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override {
        Painter().DrawPicture(s, picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
    }
    void Flush() override {
        if (backend_) backend_->Flush();
    }

    /// Draws what is batched and releases the image.
    void End() {
        if (!backend_) return;
        backend_->Flush();
        backend_.reset();
        painter_.end();
    }

  private:
    QPainterBackend& Painter() {
        if (!backend_) {
            painter_.begin(&image_);
            painter_.setRenderHint(QPainter::Antialiasing);
            painter_.setRenderHint(QPainter::TextAntialiasing);
            painter_.setRenderHint(QPainter::SmoothPixmapTransform);
            backend_ = std::make_unique<QPainterBackend>(painter_);
        }
        return *backend_;
    }

    QImage& image_;
    QPainter painter_;
    std::unique_ptr<QPainterBackend> backend_;
};

/// No picture the program shows comes near this size; a larger file is not read at all.
constexpr std::int64_t kLargestPictureFile = std::int64_t{64} << 20;

/// Opens a regular file (or a link to one) for reading through the path's own bytes; false for anything
/// else, as reading a named pipe or a device could block or never end, and for a file too large to be a
/// picture.
bool OpenPictureFile(const std::filesystem::path& path, QFile& file) {
#ifdef _WIN32
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    file.setFileName(PathToQString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
#else
    // Opening without waiting, then asking the open file what it is, leaves no moment in which the path
    // could turn into a pipe.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
#endif
    return file.size() <= kLargestPictureFile;
}

/// The image in a picture file, decoded as it is read from the file; a null image when the file cannot be
/// opened as a picture, is no image, or would decode to more than the toolkit's allocation limit.
QImage ReadImageFile(const std::filesystem::path& path) {
    QFile file;
    if (!OpenPictureFile(path, file)) return {};
    QImageReader reader(&file);
    const QSize size = reader.size();
    const std::int64_t megabytes = std::int64_t{size.width()} * size.height() * 4 >> 20;
    if (QImageReader::allocationLimit() > 0 && megabytes > QImageReader::allocationLimit()) return {};
    return reader.read();
}

QImage WhiteImage(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

}  // namespace

struct Picture::Impl {
    explicit Impl(QImage i)
        : image(std::move(i)), backend(image), graphics(backend, image.width(), image.height()) {}
    QImage image;
    PictureBackend backend;
    fw::Graphics graphics;
};

Picture::Picture(int width, int height, int /*depth*/)
    : impl_(std::make_unique<Impl>(WhiteImage(width, height))) {}

Picture::Picture(QImage image)
    : impl_(std::make_unique<Impl>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))) {}

Picture::~Picture() = default;

int Picture::Width() const {
    return impl_->image.width();
}
int Picture::Height() const {
    return impl_->image.height();
}
int Picture::Depth() const {
    return impl_->image.depth();
}

fw::Graphics& Picture::Graphics() {
    return impl_->graphics;
}

const QImage& Picture::Image() const {
    impl_->backend.End();
    return impl_->image;
}

std::shared_ptr<Picture> Picture::_OpenFilesFromApp(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        QImage image = ReadImageFile(ApplicationFolder() / name);
        if (!image.isNull()) return std::make_shared<Picture>(std::move(image));
    }
    return nullptr;
}

}  // namespace fw
