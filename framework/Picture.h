#pragma once
// Pictures: made in memory with a size and depth, or opened from an image file beside the program.

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "framework/Graphics.h"

namespace fw {

class Picture {
  public:
    /// A new picture, white, of width x height pixels; depth 32 (the only depth the program asks for).
    Picture(int width, int height, int depth = 32);
    /// A picture holding an existing image (used when opening files).
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    int Depth() const;
    /// The drawing context of the picture, valid while the picture lives.
    fw::Graphics& Graphics();
    /// The pixels, with everything drawn so far.
    const QImage& Image() const;

    /// Opens the first of the named image files that lies beside the program (ApplicationFolder());
    /// nullptr when none can be read as an image.
    static std::shared_ptr<Picture> _OpenFilesFromApp(const std::vector<std::string>& names);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw
