// What later boxes hide: an opaque box of one colour paints every pixel of its area whatever lay
// under it, so what is drawn before it there is never seen and is not painted (a menu's page
// over its book, overlapping sprites). The frame comes out the same, pixel for pixel.
#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

void Painter::FindCovers(const DrawList& list) {
  covers_.clear();
  next_cover_ = 0;
  const Area frame{0, 0, out_->width, out_->height};
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind != DrawItem::Kind::Box || item.picture || item.mask || item.color.a != 255)
      continue;
    Area area = Within(ToArea(item.rect), frame);
    if (item.clipped)
      area = Within(area, Within(ToArea(item.clip), frame));
    if (area.right > area.left && area.bottom > area.top)
      covers_.push_back({i, area});
  }
}

void Painter::ShownPieces(size_t index, Area bound) {
  pieces_.clear();
  if (bound.right <= bound.left || bound.bottom <= bound.top)
    return;
  while (next_cover_ < covers_.size() && covers_[next_cover_].item <= index)
    ++next_cover_;
  over_.clear();
  for (size_t i = next_cover_; i < covers_.size(); ++i) {
    const Area over = Within(covers_[i].area, bound);
    if (over.right <= over.left || over.bottom <= over.top)
      continue;
    if (over.left == bound.left && over.top == bound.top && over.right == bound.right &&
        over.bottom == bound.bottom)
      return;  // hidden whole
    over_.push_back(over);
  }
  if (over_.empty()) {
    pieces_.push_back(bound);
    return;
  }
  // Bands of rows between the covers' top and bottom edges: in each, the same covers lie over
  // every row, and the columns between them show.
  edges_.assign({bound.top, bound.bottom});
  for (const Area& over : over_) {
    edges_.push_back(over.top);
    edges_.push_back(over.bottom);
  }
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
  for (size_t e = 0; e + 1 < edges_.size(); ++e) {
    const int top = edges_[e], bottom = edges_[e + 1];
    spans_.clear();
    for (const Area& over : over_) {
      if (over.top <= top && over.bottom >= bottom)
        spans_.emplace_back(over.left, over.right);
    }
    std::sort(spans_.begin(), spans_.end());
    int x = bound.left;
    for (const auto& [left, right] : spans_) {
      if (left > x)
        pieces_.push_back({x, top, left, bottom});
      x = std::max(x, right);
    }
    if (x < bound.right)
      pieces_.push_back({x, top, bound.right, bottom});
  }
}

}  // namespace engine
