// Views that lead out of the app (the warning panel, the promotion strip, the rate-me panel) in
// the ordered stack of overlay views.
//
// A link goes on top of the stack, or, when it is static, at order -1000 beneath the other
// overlay views (only the banners lie lower). The stack tells it Show(true) while it is in the top
// layer and Show(false) while something covers it.
//
//   ExternalLinksManager::AddLink(&rate_me);     // shown; what was on top is hidden
//   ExternalLinksManager::DeleteLink(&rate_me);  // what lay below comes back
#pragma once

#include "framework/ui/ordered_views_manager.h"

namespace Kelvo {

class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  // A static link lies at order -1000, beneath the other overlay views.
  virtual bool IsStatic() const = 0;
  // Shows (true) or hides (false) the link.
  virtual void Show(bool param) = 0;
};

class ExternalLinksManager {
 public:
  // The stack's view of one link; equal to another wrapper of the same link object.
  class ExternalLinkOrderedView final : public IOrderedView {
   public:
    explicit ExternalLinkOrderedView(IExternalLinkView* link) : view(link) {}
    void OnVisibilityChanged(bool visible) override { view->Show(visible); }
    bool Equals(const IOrderedView& other) const override;

    IExternalLinkView* view;
  };

  static constexpr int32_t static_order = -1000;

  // Adds the link (not owned; it must be deleted before it goes); null is ignored.
  static void AddLink(IExternalLinkView* externalLink);
  // Removes the link; null is ignored.
  static void DeleteLink(IExternalLinkView* externalLink);
};

}  // namespace Kelvo
