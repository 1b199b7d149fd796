// A test fixture for the car ride's components: a booted engine with a seeded random source and
// the packaged resources (10 frames a second; scenes "Test" at build position 0, "Page" at 1 and
// "Drive" at 2, all empty, and the ride's own two layouts under their names at 11 and 12), a
// log capture, small builders for the ride's shared objects, and the ride's static state put
// back after each test.
//
//   class VoicesTest : public Bomsel::CarRideTests::CarRideTest {};
//   TEST_F(VoicesTest, Plays) {
//     C_Sound* sound = MakeVoices({C_Enums::me_Local::ENG});
//     sound->f_Game5_Start();
//     Tick(20);
//   }
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/car_ride_drive_layout.h"
#include "content/car_ride_first_page_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_lang.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_sound.h"
#include "scenes/car_ride/c_timer.h"
#include "scenes/car_ride/ride_language.h"

namespace Bomsel::CarRideTests {

using Language = C_Enums::me_Local;

// Seeded, and with the packaged resources (the ride's animator controllers among them).
inline engine::EngineOptions SeededOptions() {
  engine::EngineOptions options;
  options.random_seed = 11;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

class CarRideTest : public ::testing::Test {
 protected:
  CarRideTest() : engine_(SeededOptions()) {
    engine_.scenes().Register("Test", 0, nullptr);
    engine_.scenes().Register("Page", 1, nullptr);
    engine_.scenes().Register("Drive", 2, nullptr);
    engine_.scenes().Register("CarRideFirstPage", 11, content::BuildCarRideFirstPage);
    engine_.scenes().Register("CarRideDrive", 12, content::BuildCarRideDrive);
    engine_.Boot("Test");
  }

  // Frames of 0.1 s: ten of them make exactly one second.
  void Tick(int frames = 1, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i)
      engine_.Tick(seconds);
  }
  double Now() const { return engine::Time::time(); }

  static std::shared_ptr<engine::AudioClip> Clip(std::string name, double seconds = 2) {
    return std::make_shared<engine::AudioClip>(std::move(name), seconds);
  }

  // A voice set of `language` with `teacher` lines "<key>-t<i>" and `girl` lines "<key>-g<i>".
  static C_Lang* MakeSet(engine::GameObject& manager, Language language, int teacher = 20,
                         int girl = 6) {
    engine::GameObject* object = engine::GameObject::Create("Lang");
    object->transform().SetParent(&manager.transform());
    auto* set = object->AddComponent<C_Lang>();
    set->m_lang = language;
    const std::string key(KeyOfLanguage(language));
    for (int i = 0; i < teacher; ++i)
      set->ml_actionMadamVimsy.push_back(Clip(key + "-t" + std::to_string(i)));
    for (int i = 0; i < girl; ++i)
      set->ml_actionTamsi.push_back(Clip(key + "-g" + std::to_string(i)));
    return set;
  }

  // The voice manager with a set for each language given, and its three sources.
  C_Sound* MakeVoices(std::initializer_list<Language> languages = {Language::ENG}) {
    engine::GameObject* manager = engine::GameObject::Create("VoiceManager");
    auto* sound = manager->AddComponent<C_Sound>();
    sound->mh_audioAction = manager->AddComponent<engine::AudioSource>();
    sound->mh_audioAction2 = manager->AddComponent<engine::AudioSource>();
    sound->mh_audioGame = manager->AddComponent<engine::AudioSource>();
    for (Language language : languages)
      sound->ml_lang.push_back(MakeSet(*manager, language));
    return sound;
  }

  c_MainScr* MakeRide() {
    return engine::GameObject::Create("RideState")->AddComponent<c_MainScr>();
  }

  c_global* MakeGlobal() {
    engine::GameObject* object = engine::GameObject::Create("Global");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<c_global>();
  }

  // The main camera of the ride's scenes: orthographic, 5 units half-high, at (0, 0, -10).
  engine::Camera* MakeCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().localPosition = {0, 0, -10};
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    return camera;
  }

  // A box of `size` with a collider, its tag and name as the taps read them.
  static engine::GameObject* MakeBox(std::string name, engine::Vector3 at, std::string tag = {},
                                     engine::Vector3 size = {1, 1, 1}) {
    engine::GameObject* box = engine::GameObject::Create(std::move(name));
    if (!tag.empty())
      box->tag = std::move(tag);
    box->transform().localPosition = at;
    box->AddComponent<engine::BoxCollider>()->size = size;
    return box;
  }

  // A mouse tap on the screen point where the main camera shows `world` (down at the next frame,
  // up the frame after).
  void TapAt(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine_.input().Tap({screen.x, screen.y});
  }

  engine::LogCapture log_;
  engine::Engine engine_;
};

}  // namespace Bomsel::CarRideTests
