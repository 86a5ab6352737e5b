#include "framework/Picture.h"

#include <fstream>
#include <iterator>

#include <QPainter>

#include "framework/FolderItem.h"
#include "framework/Graphics.h"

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

/// The image in a regular file (or a link to one), read through the path's own bytes; a null image for
/// anything else: reading a named pipe or a device could block or never end.
QImage ReadImageFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
