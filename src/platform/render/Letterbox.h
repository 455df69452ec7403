#pragma once
// Where the 1280 x 720 reference frame sits inside an output of any shape: scaled uniformly to fit,
// centred, with black bars on the remaining sides.

#include "platform/core/Math.h"
#include "platform/render/PixelSize.h"

namespace engine {

/// The mapping between reference pixels and a backend's output pixels.
class Letterbox {
public:
    /// Fits the reference frame into an output of the given size.
    explicit Letterbox(PixelSize output);

    /// Output pixels per reference pixel.
    float Scale() const { return scale_; }
    /// The output size this letterbox was fitted to.
    PixelSize Output() const { return output_; }
    /// The area the reference frame covers, in output pixels (x, y = top-left).
    Rect Viewport() const;
    /// A reference-pixel box in output pixels.
    Rect ToOutput(Rect referenceBox) const;
    /// An output pixel position in reference pixels (may lie outside 0..1280 x 0..720 over the bars).
    Vec2 ToReference(Vec2 outputPoint) const;
    /// A window position (in the window's own units, which differ from output pixels on high-DPI
    /// screens) in reference pixels.
    Vec2 WindowToReference(Vec2 windowPoint, PixelSize window) const;

private:
    PixelSize output_;
    float scale_ = 1.0f;
    Vec2 offset_;
};

}  // namespace engine
