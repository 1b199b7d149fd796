// The strip's components as the scenes carry them: empty subclasses of the promotion module's
// components, each running its base's construction and nothing more.
//
//   strip->AddComponent<Kelvo::Linker::PromoAnimatedUI>();
//   button->AddComponent<PromoPlugin::Linker::OpenPublishserAccount>();
#pragma once

#include "engagement/promo/movable_icon.h"
#include "engagement/promo/movable_object.h"
#include "engagement/promo/promo_button.h"
#include "engagement/promo/promo_ui.h"
#include "engine/objects/cloneable.h"

namespace Kelvo::Linker {

class MovableIcon final : public engine::Cloneable<MovableIcon, PromoPlugin::MovableIcon> {};
class MovableObject final : public engine::Cloneable<MovableObject, PromoPlugin::MovableObject> {};
class PromoAnimatedUI final
    : public engine::Cloneable<PromoAnimatedUI, PromoPlugin::PromoAnimatedUI> {};
class PromoButton final : public engine::Cloneable<PromoButton, PromoPlugin::PromoButton> {};
class PromoUI final : public engine::Cloneable<PromoUI, PromoPlugin::PromoUI> {};

}  // namespace Kelvo::Linker

namespace PromoPlugin::Linker {

class OpenPublishserAccount final
    : public engine::Cloneable<OpenPublishserAccount, PromoPlugin::OpenPublishserAccount> {};
class RotatableObject final
    : public engine::Cloneable<RotatableObject, PromoPlugin::RotatableObject> {};

}  // namespace PromoPlugin::Linker
