#pragma once
// Which rows of a large draw can still be seen once the draws after it are made: a backdrop strip
// under the next strip's solid foot, the sky under the ground. Drawing a large layer only in those
// rows has the rasteriser fill each pixel of a scrolling backdrop about once, not once per layer.

#include <vector>

namespace engine {

/// A box of output pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    /// True when the box holds no pixel.
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

/// Rows [top, bottom) of output pixels.
struct RowSpan {
    int top = 0, bottom = 0;
    bool operator==(const RowSpan&) const = default;
};

/// The opaque covers met so far while walking a frame's draws from the front to the back.
class CoveredRows {
public:
    /// Forgets every cover (a new frame).
    void Clear() { covers_.clear(); }
    /// A box that a later draw paints with opaque pixels, every one of them.
    void AddCover(PixelBox opaque);
    /// The rows of `box` that the covers added so far do not hide across the whole of its width,
    /// top to bottom and joined where they meet.
    std::vector<RowSpan> Visible(PixelBox box) const;

private:
    bool BandCovered(const std::vector<PixelBox>& near, PixelBox band) const;

    std::vector<PixelBox> covers_;
    // Reused between calls.
    mutable std::vector<PixelBox> near_;
    mutable std::vector<int> edges_;
    mutable std::vector<PixelBox> band_;
};

}  // namespace engine
