/*
 * Cuts the queried box into bands at the edges of the covers that meet it, then sweeps each band
 * from left to right for a gap. Covers pile up until Clear, so a query counts just those added
 * before it. Scratch vectors are shared between calls, so queries on one object must not overlap.
 */
#include "platform/render/CoveredRows.h"

#include <algorithm>

namespace engine {

void CoveredRows::AddCover(PixelBox opaque) {
    if (!opaque.Empty()) covers_.push_back(opaque);
}

std::vector<RowSpan> CoveredRows::Visible(PixelBox box) const {
    std::vector<RowSpan> spans;
    if (box.Empty()) return spans;
    near_.clear();
    edges_ = {box.y0, box.y1};
    for (const PixelBox& c : covers_) {
        if (c.x1 <= box.x0 || c.x0 >= box.x1 || c.y1 <= box.y0 || c.y0 >= box.y1) continue;
        near_.push_back(c);
        if (c.y0 > box.y0) edges_.push_back(c.y0);
        if (c.y1 < box.y1) edges_.push_back(c.y1);
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    // Between two neighbouring edges every row meets the same covers.
    for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
        const PixelBox band{box.x0, edges_[i], box.x1, edges_[i + 1]};
        if (BandCovered(near_, band)) continue;
        if (!spans.empty() && spans.back().bottom == band.y0)
            spans.back().bottom = band.y1;
        else
            spans.push_back({band.y0, band.y1});
    }
    return spans;
}

bool CoveredRows::BandCovered(const std::vector<PixelBox>& near, PixelBox band) const {
    band_.clear();
    for (const PixelBox& c : near)
        if (c.y0 <= band.y0 && c.y1 >= band.y1) band_.push_back(c);
    std::sort(band_.begin(), band_.end(), [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
    int reached = band.x0;
    for (const PixelBox& c : band_) {
        // Sorted by left edge, no later cover can fill this gap. For columns 0 to 100, covers 0-60
        // and 50-100 reach 60, then 100, and hide the band; 0-40 and 50-100 fail at 40.
        if (c.x0 > reached) return false;
        reached = std::max(reached, c.x1);
        if (reached >= band.x1) return true;
    }
    return reached >= band.x1;
}

}  // namespace engine
