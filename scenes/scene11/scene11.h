// The sand-castle level: Ferlo digs, each dig throws up sand hills, and when they settle a sand
// figure lies under dust that the child rubs away (the wipe game, scenes/scene11/cleaning.h).
// Three figures are uncovered that way in an order drawn anew for every visit, each praised by
// Tamsi; a fourth dig shows "fig4" by itself and the level ends with its photo, which opens the
// volleyball level. While the finger is held a sand splash follows it with a digging sound, and
// Tamsi gives a hint 7 s after the start of a wipe or the last release of the finger, and every
// 7 s after, until the figure is uncovered; hints still to come are dropped once it is.
//
//   scene->AddComponent<Bomsel::Scene11>()->masFigures = {fig0, fig1, fig2, fig3};
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/particle_system.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene11 : public engine::Component {
 public:
  // The looping sound while the finger rubs, and the digs' sound.
  static constexpr const char* kDigSound = "Делает замок из песка";

  // The hidden figures, at least four (a scene setting).
  std::vector<engine::Handle<engine::GameObject>> masFigures;
  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<engine::GameObject> goInterface;
  engine::Handle<engine::GameObject> goCleaningController;
  engine::Handle<engine::GameObject> fig4;
  engine::Handle<engine::ParticleSystem> psSplash2, psSmoke;
  engine::Handle<engine::ParticleSystem> goDragSplash;
  engine::Handle<engine::GameObject> goHills;
  // The figures' order: position k shows masFigures[randomRaw[k]].
  std::vector<int> randomRaw;
  engine::RoutineHandle ieHelper;

  // Restarts the hints, the next a full period from now.
  virtual void RunHelper();
  virtual engine::Routine Helper();
  // The wipe controller on, reset for a new figure.
  void SetCleaner();
  engine::Routine HillsStart(engine::Handle<engine::GameObject> figEnable,
                             engine::Handle<engine::GameObject> figDisable);
  void Particles_Start();
  void Particles_Stop();
  engine::Routine Process();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The figure at position k of the order, or none.
  engine::Handle<engine::GameObject> FigureAt(int k) const;
  engine::Routine Say(std::string key);
  // One of Tamsi's two praises, drawn at random.
  engine::Routine SayPraise();
  engine::Routine Dig(int number);
  engine::Routine Reveal(int show, int hide);
  engine::Routine Back();
  engine::Routine Wipe();
  engine::Routine Praise();
};

}  // namespace Bomsel
