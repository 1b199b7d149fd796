#include "framework/ui/ordered_views_manager.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "engine/objects/game_static.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// Owned views removed while a notice runs: the removed view may be the one being told, so it
// lives until the outermost notice has returned.
int g_telling = 0;
std::vector<std::unique_ptr<IOrderedView>> g_retired;

// The stack is a ring of nodes it owns, so it puts itself back as a whole.
const engine::GameStaticReset kReset(&OrderedViewsManager::Reset);

}  // namespace

void OrderedViewsManager::Reset() {
  if (last_) {
    ViewNode* node = last_->next;
    last_->next = nullptr;  // the ring becomes a list from the bottom to the top
    last_ = nullptr;
    while (node)
      delete std::exchange(node, node->next);
  }
  g_retired.clear();
  global_visible_ = true;
  next_serial_ = refresh_count_ = 0;
}

void OrderedViewsManager::AddView(IOrderedView* view, int32_t order) {
  Insert(view, nullptr, order);
}

void OrderedViewsManager::AddView(std::unique_ptr<IOrderedView> view, int32_t order) {
  IOrderedView* raw = view.get();
  Insert(raw, std::move(view), order);
}

void OrderedViewsManager::Insert(IOrderedView* view, std::unique_ptr<IOrderedView> owned,
                                 int32_t order) {
  if (!view)
    return;
  auto fresh = std::make_unique<ViewNode>();
  fresh->value = view;
  fresh->owned = std::move(owned);
  fresh->serial = ++next_serial_;

  if (!last_) {
    fresh->order = order == 0 ? 1 : order;
    last_ = fresh.release();
    last_->prev = last_->next = last_;
    Refresh(false);
    return;
  }

  if (order == -1) {
    order = 1;
  } else if (order == 0) {
    // On top: one above the top order, which cannot grow past the highest order; a view added
    // there joins the top layer above the views already in it.
    order = last_->order == std::numeric_limits<int32_t>::max() ? last_->order : last_->order + 1;
  }
  fresh->order = order;

  ViewNode* below = nullptr;  // the highest node at or under the new order
  ViewNode* node = last_;
  do {
    if (node->value->Equals(*view))
      return;
    if (!below && node->order <= order)
      below = node;
    node = node->prev;
  } while (node != last_);

  ViewNode* added = fresh.release();
  // Above `below`, or at the bottom (right after the top in the ring) when every node lies higher.
  ViewNode* after = below ? below : last_;
  added->prev = after;
  added->next = after->next;
  after->next->prev = added;
  after->next = added;
  if (below == last_)
    last_ = added;

  if (added == last_) {
    Refresh(true);
  } else {
    Tell(added, false);
  }
}

void OrderedViewsManager::RemoveView(const IOrderedView* view) {
  if (!view || !last_)
    return;
  ViewNode* node = last_;
  do {
    if (node->value->Equals(*view)) {
      Delete(node);
      return;
    }
    node = node->prev;
  } while (node != last_);
}

void OrderedViewsManager::SetVisibility(bool visible) {
  if (visible == global_visible_)
    return;
  global_visible_ = visible;
  Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  if (!last_)
    return;
  const uint64_t this_refresh = ++refresh_count_;
  const int32_t top = last_->order;

  // The notices are planned first: a view's notice may add or remove views.
  struct Notice {
    uint64_t serial;
    bool visible;
  };
  std::vector<Notice> plan;
  ViewNode* node = last_;
  do {
    const bool in_top_layer = node->order == top;
    if (!simple || in_top_layer || node->shown)
      plan.push_back({node->serial, global_visible_ && in_top_layer});
    node = node->prev;
  } while (node != last_);

  for (const Notice& notice : plan) {
    ViewNode* target = FindBySerial(notice.serial);
    if (!target)
      continue;  // removed by an earlier notice
    if (!Tell(target, notice.visible))
      return;
    if (refresh_count_ != this_refresh)
      return;  // a notice changed the stack, and that change told the views anew
  }
}

void OrderedViewsManager::Delete(ViewNode* node) {
  std::unique_ptr<ViewNode> gone(node);
  if (g_telling > 0 && gone->owned)
    g_retired.push_back(std::move(gone->owned));
  if (node->next == node) {
    last_ = nullptr;
    return;
  }
  node->prev->next = node->next;
  node->next->prev = node->prev;
  if (node == last_)
    last_ = node->prev;
  gone.reset();
  Refresh(true);
}

OrderedViewsManager::ViewNode* OrderedViewsManager::FindBySerial(uint64_t serial) {
  if (!last_)
    return nullptr;
  ViewNode* node = last_;
  do {
    if (node->serial == serial)
      return node;
    node = node->prev;
  } while (node != last_);
  return nullptr;
}

bool OrderedViewsManager::Tell(ViewNode* node, bool visible) {
  const uint64_t serial = node->serial;
  node->shown = visible;
  bool told = true;
  ++g_telling;
  try {
    node->value->OnVisibilityChanged(visible);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Ordered View");
    told = false;
  }
  if (!told) {
    if (ViewNode* failed = FindBySerial(serial))
      Delete(failed);
  }
  if (--g_telling == 0)
    g_retired.clear();
  return told;
}

}  // namespace Kelvo
