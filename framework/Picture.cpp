#include "framework/Picture.h"

#include <cstdint>
#include <map>
#include <optional>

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

/// What tells one state of a file from another: a file that keeps all of it has not changed.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  ///< the modification time, in the system's finest unit
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// Opens a regular file (or a link to one) for reading through the path's own bytes and tells what state
/// it is in; nothing for anything else, as reading a named pipe or a device could block or never end, and
/// for a file too large to be a picture.
std::optional<FileIdentity> OpenPictureFile(const std::filesystem::path& path, QFile& file) {
    FileIdentity identity;
#ifdef _WIN32
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    file.setFileName(PathToQString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    identity.size = file.size();
    identity.modified = std::filesystem::last_write_time(path, error).time_since_epoch().count();
#else
    // Opening without waiting, then asking the open file what it is, leaves no moment in which the path
    // could turn into a pipe.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
#ifdef __APPLE__
    const timespec& modified = status.st_mtimespec;
#else
    const timespec& modified = status.st_mtim;
#endif
    identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                static_cast<std::int64_t>(status.st_size),
                std::int64_t{modified.tv_sec} * 1'000'000'000 + modified.tv_nsec};
#endif
    if (identity.size > kLargestPictureFile) return std::nullopt;
    return identity;
}

/// The image in an open picture file, decoded as it is read; a null image when the file is no image or
/// would decode to more than the toolkit's allocation limit.
QImage DecodeImage(QFile& file) {
    QImageReader reader(&file);
    const QSize size = reader.size();
    const std::int64_t megabytes = std::int64_t{size.width()} * size.height() * 4 >> 20;
    if (QImageReader::allocationLimit() > 0 && megabytes > QImageReader::allocationLimit()) return {};
    return reader.read();
}

/// The picture files that could not be decoded, in the state they were in then. A file asked for again
/// unchanged is not decoded again: the retry is only a look at the file.
std::map<std::filesystem::path, FileIdentity>& UndecodableFiles() {
    static std::map<std::filesystem::path, FileIdentity> files;
    return files;
}

/// The image in a picture file; a null image when the file cannot be opened as a picture or is no image.
QImage ReadImageFile(const std::filesystem::path& path) {
    QFile file;
    const std::optional<FileIdentity> identity = OpenPictureFile(path, file);
    if (!identity) return {};
    auto& undecodable = UndecodableFiles();
    if (const auto known = undecodable.find(path); known != undecodable.end() && known->second == *identity)
        return {};
    QImage image = DecodeImage(file);
    if (image.isNull()) {
        undecodable[path] = *identity;
    } else {
        undecodable.erase(path);
    }
    return image;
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
