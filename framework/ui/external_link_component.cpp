/*
 * Ties a link's registration to the component being enabled and passes the stack's notices on to
 * scene events.
 */
#include "framework/ui/external_link_component.h"

namespace Kelvo {

void ExternalLinkComponent::Show(bool param) {
  if (param) {
    OnExternalLinkShow.Invoke();
  } else {
    OnExternalLinkHide.Invoke();
  }
}

void ExternalLinkComponent::CreateLink() {
  // Harmless when already registered: the stack finds an equal wrapper and drops the new one.
  ExternalLinksManager::AddLink(this);
}

void ExternalLinkComponent::DestroyLink() {
  ExternalLinksManager::DeleteLink(this);
}

void ExternalLinkComponent::OnEnable() {
  ExternalLinksManager::AddLink(this);
}

void ExternalLinkComponent::OnDisable() {
  ExternalLinksManager::DeleteLink(this);
}

}  // namespace Kelvo
