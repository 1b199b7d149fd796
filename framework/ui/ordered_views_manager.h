// One ordered stack of the overlay views that compete for the screen (dialogue panels, the
// warning panel, banners, external links), of which only the topmost layer is shown.
//
// A layer is the views that share the highest order. Adding a view on top shows its layer and
// hides every visible view below it; removing the top brings the layer below back. While a
// full-screen ad covers the screen (SetVisibility(false)) every view is hidden. A view whose
// notice fails is logged with the prefix "Ordered View" and dropped; the others go on.
//
//   OrderedViewsManager::AddView(&panel, 0);        // on top, shown; what lay below is hidden
//   OrderedViewsManager::AddView(&banner, INT_MIN);  // beneath everything, hidden at once
//   OrderedViewsManager::RemoveView(&panel);        // the banner is shown again
#pragma once

#include <cstdint>
#include <memory>

namespace Kelvo {

// A view of the stack: told to show (true) or hide (false) itself.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
  // Whether `other` is the same view; the stack holds a view once by this test.
  virtual bool Equals(const IOrderedView& other) const { return this == &other; }
};

class OrderedViewsManager {
 public:
  // One entry of the ring; `last` is the top, `last->next` the bottom.
  struct ViewNode {
    int32_t order = 0;
    IOrderedView* value = nullptr;
    ViewNode* prev = nullptr;
    ViewNode* next = nullptr;

   private:
    friend class OrderedViewsManager;
    std::unique_ptr<IOrderedView> owned;  // set when the stack owns the view
    bool shown = false;                   // what the view was last told
    uint64_t serial = 0;                  // finds the node again after a notice changed the ring
  };

  // The top node, or null when the stack is empty.
  static const ViewNode* last() { return last_; }
  // The bottom node, or null when the stack is empty.
  static const ViewNode* first() { return last_ ? last_->next : nullptr; }
  // False while a full-screen ad hides every view.
  static bool global_visible() { return global_visible_; }

  // Adds `view` (not owned; it must remove itself before it goes) at `order`: higher lies above,
  // and among equal orders the later lies higher. 0 means on top (one above the top order; the
  // highest order stays the highest), -1 means order 1 unless the stack is empty. A view already
  // in the stack changes nothing; a null view is ignored.
  static void AddView(IOrderedView* view, int32_t order);
  // The same for a view that the stack owns until it is removed.
  static void AddView(std::unique_ptr<IOrderedView> view, int32_t order);
  // Removes the highest view equal to `view` without telling it anything.
  static void RemoveView(const IOrderedView* view);
  // Hides every view (false) or shows the top layer again (true); a repeat changes nothing.
  static void SetVisibility(bool visible);
  // Tells each view whether it is shown. A full refresh tells every view; a simple one tells the
  // top layer and only those views below it that are still shown.
  static void Refresh(bool simple);
  // Back to a fresh run's state: an empty stack, shown, without telling any view (registered as
  // a game static, so a new game starts with it).
  static void Reset();

 private:
  static void Insert(IOrderedView* view, std::unique_ptr<IOrderedView> owned, int32_t order);
  static void Delete(ViewNode* node);
  static ViewNode* FindBySerial(uint64_t serial);
  // False when the notice failed (the node is then gone).
  static bool Tell(ViewNode* node, bool visible);

  static inline ViewNode* last_ = nullptr;
  static inline bool global_visible_ = true;
  static inline uint64_t next_serial_ = 0;
  static inline uint64_t refresh_count_ = 0;
};

}  // namespace Kelvo
