/*
 * Adapts links to the ordered view stack, which owns one small wrapper per link but never the link
 * itself.
 */
#include "framework/ui/external_links_manager.h"

#include <memory>

namespace Kelvo {

bool ExternalLinksManager::ExternalLinkOrderedView::Equals(const IOrderedView& other) const {
  // Equality rests on the wrapped link, since each add or removal builds a new wrapper; other
  // kinds of view fail the cast.
  const auto* wrapper = dynamic_cast<const ExternalLinkOrderedView*>(&other);
  return wrapper && wrapper->view == view;
}

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
  if (!externalLink)
    return;
  OrderedViewsManager::AddView(std::make_unique<ExternalLinkOrderedView>(externalLink),
                               externalLink->IsStatic() ? static_order : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
  if (!externalLink)
    return;
  const ExternalLinkOrderedView probe(externalLink);
  OrderedViewsManager::RemoveView(&probe);
}

}  // namespace Kelvo
