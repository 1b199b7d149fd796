/*
 * Checks the lookups that find game objects by name or part of a name, and components by type,
 * across the loaded scene and the persistent one. The fixture builds a small fixed hierarchy in a
 * known order, because results are expected in creation order and the single lookups must agree
 * with the front of the matching list. Tests then copy objects with Instantiate and remove them
 * with Destroy, querying again without a tick in between. Objects inactive in the hierarchy take
 * part only when the caller passes Include.
 */
#include "engine/objects/lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty component to search for. Being Cloneable lets Instantiate carry it over to copies,
// which the last test counts on.
class Marker : public Cloneable<Marker> {};

// Marks objects that are inactive in the hierarchy, so two objects with the same name can be told
// apart in the expected lists.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects)
    names.push_back(o->name() + (o->activeInHierarchy() ? "" : " (hidden)"));
  return names;
}

// Gives the name of the object each component sits on, without the hidden mark that Names adds.
template <class T>
std::vector<std::string> OwnerNames(const std::vector<T*>& components) {
  std::vector<std::string> names;
  for (const T* c : components)
    names.push_back(c->name());
  return names;
}

class LookupTest : public EngineTest {
 protected:
  // Scene "Test": Tamsi (hidden), Way (holding Scene_5 and Tamsi), Scene_1; the persistent
  // scene: Service, made before them all.
  LookupTest() {
    GameObject* service = GameObject::Create("Service");
    DontDestroyOnLoad(service);
    GameObject* hidden = GameObject::Create("Tamsi");
    // This hidden object is created before the active one of the same name, so it leads the list
    // with Include and vanishes from it with Exclude.
    hidden->SetActive(false);
    GameObject* way = GameObject::Create("Way");
    GameObject* level = GameObject::Create("Scene_5");
    level->transform().SetParent(&way->transform());
    GameObject::Create("Tamsi")->transform().SetParent(&way->transform());
    GameObject::Create("Scene_1");
    // Three objects carry a Marker: one persistent, one inactive, and one active child. Way, the
    // active Tamsi and Scene_1 have none.
    for (GameObject* o : {service, hidden, level})
      o->AddComponent<Marker>();
  }
};

TEST_F(LookupTest, ByNameFindsInactiveObjectsTooInCreationOrder) {
  EXPECT_THAT(Names(FindObjectsByName("Tamsi", FindObjectsInactive::Include)),
              ElementsAre("Tamsi (hidden)", "Tamsi"));
  EXPECT_THAT(Names(FindObjectsByName("Tamsi", FindObjectsInactive::Exclude)),
              ElementsAre("Tamsi"));
  EXPECT_THAT(Names(FindObjectsByName("Service", FindObjectsInactive::Include)),
              ElementsAre("Service"))
      << "the persistent scene is loaded too";
  // An exact lookup compares the whole name, so a mere prefix finds nothing.
  EXPECT_THAT(FindObjectsByName("Tams", FindObjectsInactive::Include), IsEmpty());
}

TEST_F(LookupTest, ByNameContainingFindsTheTextAnywhere) {
  GameObject::Create("Photo_Scene_7");
  EXPECT_THAT(Names(FindObjectsByNameContaining("Scene_", FindObjectsInactive::Include)),
              ElementsAre("Scene_5", "Scene_1", "Photo_Scene_7"));
  // Six objects from the fixture plus the new one make seven; leaving out the hidden Tamsi makes
  // six.
  EXPECT_EQ(FindAllObjects(FindObjectsInactive::Include).size(), 7u);
  EXPECT_EQ(FindAllObjects(FindObjectsInactive::Exclude).size(), 6u);
}

TEST_F(LookupTest, ComponentsOfATypeOnActiveObjectsOrInactiveOnesWhenAsked) {
  GameObject* level = FindObjectsByName("Scene_5", FindObjectsInactive::Exclude).front();
  // Switches off the component but leaves its object active, to show that the filter looks at the
  // object's state and not the component's.
  level->GetComponent<Marker>()->set_enabled(false);
  EXPECT_THAT(OwnerNames(FindObjectsOfType<Marker>()), ElementsAre("Service", "Scene_5"))
      << "a switched-off component on an active object counts";
  EXPECT_THAT(OwnerNames(FindObjectsOfType<Marker>(FindObjectsInactive::Include)),
              ElementsAre("Service", "Tamsi", "Scene_5"));
  EXPECT_EQ(FindObjectOfType<Marker>()->name(), "Service");
  EXPECT_EQ(FindObjectOfType<Camera>(FindObjectsInactive::Include), nullptr);
}

TEST_F(LookupTest, ObjectsAskedToBeDestroyedAreGoneAndCopiesComeAfterTheirOriginals) {
  GameObject* way = FindObjectsByName("Way", FindObjectsInactive::Include).front();
  Instantiate(*way);
  // Only the root of a copy gets the "(Clone)" suffix; children keep their names, so both Scene_5
  // objects match.
  EXPECT_THAT(Names(FindObjectsByNameContaining("Scene_5", FindObjectsInactive::Include)),
              ElementsAre("Scene_5", "Scene_5"));
  EXPECT_THAT(Names(FindObjectsByName("Tamsi", FindObjectsInactive::Include)),
              ElementsAre("Tamsi (hidden)", "Tamsi", "Tamsi"));

  // No tick follows, so the lookups must skip objects waiting for destruction together with their
  // children. The Tamsi still listed as active afterwards is the copy's child.
  Destroy(way);
  EXPECT_THAT(Names(FindObjectsByName("Tamsi", FindObjectsInactive::Include)),
              ElementsAre("Tamsi (hidden)", "Tamsi"))
      << "a child of an object being destroyed is gone at once";
  EXPECT_THAT(Names(FindObjectsByName("Way(Clone)", FindObjectsInactive::Include)),
              ElementsAre("Way(Clone)"));
}

// The single lookup answers the first of the list, or null for none, whether inactive objects
// count or not, before and after objects are copied and asked to be destroyed.
TEST_F(LookupTest, TheFirstByNameIsTheFrontOfTheList) {
  const auto expect_fronts = [](const char* when) {
    // The names cover several cases: "Tamsi" has a different first match with and without inactive
    // objects, "Tams" never matches, and "Way(Clone)" matches only once the copy exists.
    for (const char* name : {"Tamsi", "Service", "Tams", "Way", "Scene_5", "Way(Clone)"}) {
      for (const FindObjectsInactive inactive :
           {FindObjectsInactive::Include, FindObjectsInactive::Exclude}) {
        const std::vector<GameObject*> all = FindObjectsByName(name, inactive);
        EXPECT_EQ(FindObjectByName(name, inactive), all.empty() ? nullptr : all.front())
            << name << " " << when;
      }
    }
  };
  expect_fronts("at first");
  GameObject* way = FindObjectByName("Way", FindObjectsInactive::Include);
  ASSERT_NE(way, nullptr);
  Instantiate(*way);
  expect_fronts("with a copy");
  // The first active Tamsi is the original under Way, as the copy was made later. It is destroyed
  // by itself and then again as part of its parent's subtree.
  Destroy(FindObjectByName("Tamsi", FindObjectsInactive::Exclude));
  Destroy(way);
  expect_fronts("with the originals going");
  EXPECT_EQ(FindObjectByName("Tamsi", FindObjectsInactive::Exclude)->transform().parent(),
            &FindObjectByName("Way(Clone)", FindObjectsInactive::Include)->transform())
      << "the copy's child is the first active one left";
}

// The single lookups by type walk the objects without a list; each answers what the lists'
// first entry would, in every state the list lookups are checked in.
TEST_F(LookupTest, TheFirstOfATypeIsTheFrontOfItsList) {
  const auto expect_fronts = [](const char* when) {
    for (const FindObjectsInactive inactive :
         {FindObjectsInactive::Include, FindObjectsInactive::Exclude}) {
      const std::vector<Marker*> all = FindObjectsOfType<Marker>(inactive);
      EXPECT_EQ(FindObjectOfType<Marker>(inactive), all.empty() ? nullptr : all.front()) << when;
      for (const char* name : {"Tamsi", "Service", "Way", "Scene_5", "Way(Clone)", "Scene_1"}) {
        // Stays null when no object of that name has a Marker, which is the answer expected from
        // the named lookup too. Before Way gets its Marker, "Way" is such a case: the object is
        // found but the component is not.
        Marker* first = nullptr;
        for (GameObject* object : FindObjectsByName(name, inactive)) {
          // Goes on to the next object of the same name when this one has no Marker, so the
          // expected answer is the first marked object and not merely the first one named so.
          if ((first = object->GetComponent<Marker>()))
            break;
        }
        EXPECT_EQ(FindObjectOfTypeNamed<Marker>(name, inactive), first) << name << " " << when;
      }
    }
  };
  expect_fronts("at first");
  GameObject* way = FindObjectByName("Way", FindObjectsInactive::Include);
  ASSERT_NE(way, nullptr);
  // Must come before Instantiate so that the copy's root is marked as well; the final count of two
  // depends on it.
  way->AddComponent<Marker>();
  Instantiate(*way);
  expect_fronts("with a copy");
  Destroy(FindObjectByName("Service", FindObjectsInactive::Include));
  Destroy(way);
  expect_fronts("with the originals going");
  // With Service and the original Way subtree gone, the hidden Tamsi is the oldest marked object
  // left, ahead of the copies.
  EXPECT_EQ(FindObjectOfType<Marker>(FindObjectsInactive::Include)->name(), "Tamsi");
  EXPECT_EQ(FindObjectOfTypeNamed<Marker>("Scene_5", FindObjectsInactive::Exclude)
                ->transform()
                .parent()
                ->gameObject()
                .name(),
            "Way(Clone)")
      << "the copy's marked child is the first one left";
  int visited = 0;
  // Exclude skips the hidden Tamsi, which still has its Marker; with Include the visit would count
  // three.
  ForEachObjectOfType<Marker>(FindObjectsInactive::Exclude, [&visited](Marker&) { ++visited; });
  EXPECT_EQ(visited, 2) << "the copies of Way and Scene_5";
}

}  // namespace
}  // namespace engine::testing
