#pragma once
// Canvas: a control the program paints itself through Graphics, with a backdrop picture under its drawing.

#include <functional>
#include <memory>

#include "framework/Control.h"

namespace fw {

class Graphics;
class Picture;

class Canvas : public Control {
  public:
    using PaintHandler = std::function<void(Canvas&, Graphics&)>;
    using MouseDownHandler = std::function<bool(Canvas&, int x, int y)>;
    Canvas();
    void SetPaintHandler(PaintHandler h) { paint_ = std::move(h); }
    void SetMouseDownHandler(MouseDownHandler h) { mouseDown_ = std::move(h); }
    /// Picture drawn at the canvas's top-left at its own size, under what Paint draws; may be null.
    std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
    void SetBackdrop(std::shared_ptr<Picture> picture);
    bool AcceptFocus() const;
    void SetAcceptFocus(bool v);
    /// Runs the Paint handler into g (what the widget's paint does), for renderers and tests.
    void _Paint(Graphics& g);
    /// Runs the MouseDown handler as a click at (x, y) does; returns its result (False without handler).
    bool _MouseDown(int x, int y);
    /// Number of Paint events the widget has had.
    int PaintCount() const { return paintCount_; }
    /// Promises that the Paint handler covers every pixel of the canvas with opaque colour, so that nothing
    /// behind the canvas is painted before it. False by default.
    void SetPaintCoversCanvas(bool covers);

    const PropertySchema& Schema() const override;
    void ApplyProperty(const Property& property) override;

  private:
    PaintHandler paint_;
    MouseDownHandler mouseDown_;
    std::shared_ptr<Picture> backdrop_;
    int paintCount_ = 0;
    friend class CanvasWidget;
};

}  // namespace fw
