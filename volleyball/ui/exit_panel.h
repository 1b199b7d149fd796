// The exit question: "Exit?" in the match's language ("Sortie?", "Salida?", "Saída?",
// "Выйти?"), following every change of the language.
#pragma once

#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "volleyball/shell/localization.h"
#include "volleyball/shell/panel.h"

namespace volleyball {

class ExitPanel : public Panel {
 public:
  engine::Handle<engine::TextMesh> Text;

  void TextInit(Localization::Local local);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace volleyball
