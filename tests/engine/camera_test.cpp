/*
 * Checks how a camera converts between screen, viewport and world points, which camera counts as
 * the main one, and the rays it casts. Conversions are compared with boxes worked out by hand from
 * position, size and aspect, or sent there and back. The z of a screen or viewport point is its
 * distance ahead of the camera. Two tests guard answers that are kept between calls: they make one
 * change after another and compare each answer with one worked out anew. Screen size is shared
 * state, so tests that need a certain resolution set it first.
 */
#include "engine/camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

float Distance(Vector3 a, Vector3 b) {
  return (a - b).magnitude();
}

class CameraTest : public EngineTest {
 protected:
  // The default place is ten units behind the plane z = 0, so a point at depth 10 lands on that
  // plane.
  Camera* MakeCamera(const std::string& name, Vector3 position = {0, 0, -10}) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = position;
    return go->AddComponent<Camera>();
  }
};

struct ViewCase {
  std::string name;
  int width, height;
  Vector3 position;
  float rotation;  // about z, degrees
  bool orthographic;
  // The test writes this to both orthographicSize and fieldOfView, and the projection decides
  // which of them counts.
  float size;  // orthographic size, or the angle of view in degrees
  // Lets GoogleTest print a failing case by its name.
  friend std::ostream& operator<<(std::ostream& os, const ViewCase& c) { return os << c.name; }
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraRoundTripTest, ScreenPointsComeBackAndSpanTheVisibleBox) {
  const ViewCase& c = GetParam();
  Screen::SetResolution(c.width, c.height);
  Camera* camera = MakeCamera("Camera", c.position);
  camera->transform().localEulerAngles.z = c.rotation;
  camera->orthographic = c.orthographic;
  camera->orthographicSize = c.size;
  camera->fieldOfView = c.size;

  const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  const float depth = 10;
  // Two opposite corners, the centre and a point off centre share one depth; the last two try
  // other depths, and the final one lies outside the screen.
  const std::vector<Vector3> points = {
      {0, 0, depth}, {w, h, depth},  {w / 2, h / 2, depth}, {0.25f * w, 0.8f * h, depth},
      {w, 0, 3},     {-w, 2 * h, 25}};
  for (const Vector3& p : points) {
    const std::string at = "screen point " + std::to_string(p.x) + "," + std::to_string(p.y);
    // The tolerance is in pixels and grows with the width: about 0.02 of a pixel on a screen 1920
    // wide.
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p)), p, 1e-5f * w, at);
  }

  // An orthographic view is equally high at every depth. In perspective the half height is depth
  // times the tangent of half the angle, and dividing by 360 halves the angle while turning it
  // into radians: 60 degrees at depth 10 gives 10 * tan(30°), about 5.77.
  const float half_height =
      c.orthographic ? c.size : depth * std::tan(c.size * std::numbers::pi_v<float> / 360);
  const float aspect = w / h;
  const Vector3 lower_left = camera->ScreenToWorldPoint({0, 0, depth});
  // Lengths of edges are compared, not coordinates, because they stay the same when the camera is
  // turned. The first case spans 2 * 5 * 16/9, about 17.78 units, by 10.
  EXPECT_NEAR(Distance(lower_left, camera->ScreenToWorldPoint({w, 0, depth})),
              2 * half_height * aspect, 1e-4f * half_height);
  EXPECT_NEAR(Distance(lower_left, camera->ScreenToWorldPoint({0, h, depth})), 2 * half_height,
              1e-4f * half_height);
  // This holds for the turned cases too, since a turn about z leaves the viewing direction alone.
  ExpectNear(camera->ScreenToWorldPoint({w / 2, h / 2, depth}), c.position + Vector3{0, 0, depth},
             1e-4f, "the screen's centre lies straight ahead");
}

// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTripTest,
    ::testing::Values(ViewCase{"Landscape16x9", 1920, 1080, {0, 0, -10}, 0, true, 5},
                      ViewCase{"Portrait9x16", 1080, 1920, {3, -2, -10}, 0, true, 5},
                      ViewCase{"Wide2340x1080", 2340, 1080, {-7.5f, 1, -10}, 0, true, 4.17f},
                      ViewCase{"Squarish1280x1024", 1280, 1024, {0, 0.58f, -10}, 0, true, 2},
                      ViewCase{"Small800x480Turned", 800, 480, {1, 1, -5}, 30, true, 5},
                      ViewCase{"Perspective", 1920, 1080, {0, 0, -10}, 0, false, 60},
                      ViewCase{"PerspectiveTurned", 1280, 800, {2, 3, -10}, -45, false, 40}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraTest, UnturnedOrthographicCornersAreTheCameraBoxExactly) {
  Screen::SetResolution(1280, 800);
  Camera* camera = MakeCamera("Camera", {2, -1, -10});
  // The default orthographic size and the aspect 1280 / 800. The half width is 5 * 1.6 = 8, so the
  // box about (2, -1) runs from (-6, -6) to (10, 4).
  const float s = 5, a = 1.6f;
  EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 10}), (Vector3{2 - s * a, -1 - s, 0}));
  EXPECT_EQ(camera->ScreenToWorldPoint({1280, 800, 10}), (Vector3{2 + s * a, -1 + s, 0}));
  // The lower right corner is pixel (1280, 0), and its depth is counted from the camera: 4 - (-10)
  // = 14.
  EXPECT_EQ(camera->WorldToScreenPoint({2 + s * a, -1 - s, 4}), (Vector3{1280, 0, 14}));
}

TEST_F(CameraTest, ViewportCornersMapToTheVisibleBoxAndBack) {
  Camera* camera = MakeCamera("Camera", {1, 2, -10});
  camera->set_aspect(2);
  camera->orthographicSize = 3;
  struct Corner {
    Vector3 viewport, world;
  };
  // Size 3 and aspect 2 give half extents of 6 by 3 about (1, 2), so x runs from -5 to 7 and y
  // from -1 to 5. The last entry is the centre at depth 1, which is z = -9.
  const std::vector<Corner> corners = {{{0, 0, 10}, {-5, -1, 0}},
                                       {{1, 0, 10}, {7, -1, 0}},
                                       {{0, 1, 10}, {-5, 5, 0}},
                                       {{1, 1, 10}, {7, 5, 0}},
                                       {{0.5f, 0.5f, 1}, {1, 2, -9}}};
  for (const Corner& c : corners) {
    EXPECT_EQ(camera->ViewportToWorldPoint(c.viewport), c.world);
    EXPECT_EQ(camera->WorldToViewportPoint(c.world), c.viewport);
  }

  // Turned a quarter counter-clockwise, the screen's right edge looks up the world's y axis.
  camera->transform().localEulerAngles.z = 90;
  // The right edge lay 6 units along x from the centre and now lies 6 above it; the top edge, 3
  // above, now lies 3 to the left.
  ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {1, 8, 0}, 1e-5f, "right edge");
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 10}), {-2, 2, 0}, 1e-5f, "top edge");
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
  Camera* camera = MakeCamera("Camera");
  EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080);
  Screen::SetResolution(1080, 1920);
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920);

  camera->set_aspect(4.0f / 3);
  Screen::SetResolution(800, 480);
  // An aspect once set outlasts a change of resolution.
  EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3);
  camera->ResetAspect();
  // After the reset the aspect comes from the present screen, 800 by 480, not from the one in use
  // when it was set.
  EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 480);

  // Without a special case this would divide by zero.
  Screen::SetResolution(800, 0);
  EXPECT_EQ(camera->aspect(), 1.0f) << "a screen without height counts as square";
}

TEST_F(CameraTest, DefaultsAreAnOrthographicViewOfTenUnitsHeight) {
  Camera* camera = MakeCamera("Camera");
  EXPECT_TRUE(camera->orthographic);
  // The size is half the height of the view, so 5 shows ten units.
  EXPECT_EQ(camera->orthographicSize, 5);
  // In -1 every bit of the mask is set.
  EXPECT_EQ(camera->cullingMask, -1);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main one";

  // Two tagged cameras are made before the expected one, each ruled out for a single reason: one
  // is switched off itself, the other sits on an inactive object.
  Camera* disabled = MakeCamera("Disabled");
  disabled->gameObject().tag = "MainCamera";
  disabled->set_enabled(false);
  Camera* inactive = MakeCamera("Inactive");
  inactive->gameObject().tag = "MainCamera";
  inactive->gameObject().SetActive(false);
  Camera* first = MakeCamera("First");
  first->gameObject().tag = "MainCamera";
  Camera* second = MakeCamera("Second");
  second->gameObject().tag = "MainCamera";

  EXPECT_EQ(Camera::main(), first);
  // The list does not look at tags, but it leaves out the disabled and the inactive camera and
  // keeps creation order.
  EXPECT_THAT(Camera::allCameras(), ElementsAre(untagged, first, second));

  disabled->set_enabled(true);
  EXPECT_EQ(Camera::main(), disabled) << "creation order decides, once enabled";

  // The object itself stays until the end of the frame, yet its camera is passed over from this
  // call on.
  Destroy(&disabled->gameObject());
  EXPECT_EQ(Camera::main(), first) << "an object being destroyed no longer counts";
  Tick();
  first->gameObject().tag = "Untagged";
  EXPECT_EQ(Camera::main(), second);
  EXPECT_THAT(Camera::allCameras(), ElementsAre(untagged, first, second));

  // This camera was made before the second one, so it takes over as soon as its object is active.
  inactive->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), inactive);

  untagged->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), untagged) << "a tag given later counts at once";
}

// The main camera as a search that keeps nothing finds it: every object's components, in
// creation order.
Camera* SearchMain() {
  for (const auto& object : World::Current().objects()) {
    for (const auto& component : object->components()) {
      // The cast gives null for components of other kinds, which the condition below skips.
      auto* camera = dynamic_cast<Camera*>(component.get());
      // An object marked for destruction is still in the world's list until the frame ends, so it
      // has to be ruled out separately.
      if (camera && camera->isActiveAndEnabled() && !object->destroy_requested() &&
          object->tag == "MainCamera")
        return camera;
    }
  }
  return nullptr;
}

// The kept main camera is the one a fresh search finds, after each change that could make
// another camera the main one, and when asked again right after.
TEST_F(CameraTest, MainIsTheCameraAFreshSearchFindsAfterEveryChange) {
  Camera* a = MakeCamera("A");
  Camera* b = MakeCamera("B");
  // The rig holds no camera; it is there so that the third camera can be hidden through its
  // parent.
  GameObject* rig = GameObject::Create("Rig");
  Camera* c = MakeCamera("C");
  c->transform().SetParent(&rig->transform());
  for (Camera* camera : {a, b, c})
    camera->gameObject().tag = "MainCamera";
  // The steps build on one another, so their order matters. The main camera goes A, B, C, A, C,
  // none, B, none, D, D, C, D, A and at last C: destroying A's camera leaves A's object in place
  // as the parent of C, and C was made before D.
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"the first untagged", [&] { a->gameObject().tag = "Untagged"; }},
      {"the second switched off", [&] { b->set_enabled(false); }},
      {"the first tagged again", [&] { a->gameObject().tag = "MainCamera"; }},
      {"the first hidden", [&] { a->gameObject().SetActive(false); }},
      {"the rig hidden", [&] { rig->SetActive(false); }},
      {"the second switched on", [&] { b->set_enabled(true); }},
      {"the second's object destroyed", [&] { Destroy(&b->gameObject()); }},
      {"a new one made", [&] { MakeCamera("D")->gameObject().tag = "MainCamera"; }},
      {"the frame's end", [&] { Tick(); }},
      {"the rig shown", [&] { rig->SetActive(true); }},
      {"taken off the rig under a hidden object",
       [&] { c->transform().SetParent(&a->transform()); }},
      {"the first shown", [&] { a->gameObject().SetActive(true); }},
      {"the first's camera destroyed", [&] { DestroyImmediate(a); }},
  };
  EXPECT_EQ(Camera::main(), SearchMain());
  for (const auto& change : changes) {
    change.make();
    EXPECT_EQ(Camera::main(), SearchMain()) << change.change;
    // The first question after a change may work the answer out anew; the second checks that what
    // was kept from it is right as well.
    EXPECT_EQ(Camera::main(), SearchMain()) << change.change << ", asked again";
  }
}

// The screen point through the viewport, as a conversion that keeps nothing makes it.
Vector3 ThroughViewport(const Camera& camera, Vector3 screen) {
  // Dividing by the screen size turns pixels into the viewport's 0 to 1: on an 800 by 480 screen,
  // x = 300 becomes 0.375. The depth passes through unchanged, and neither side of the screen may
  // be zero.
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  return camera.ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

// A converted screen point is kept while nothing it comes from changes: after each change the
// answer is the one worked out anew, bit for bit.
TEST_F(CameraTest, ScreenPointFollowsEveryChangeOfWhatConvertsIt) {
  struct Change {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing: both cameras are
    // handed in.
    void (*apply)(Camera&, Camera& parent);
  };
  // The changes add up and are not undone, apart from the parent. The second point therefore
  // starts with a camera that is already turned and in perspective.
  const Change changes[] = {
      {"moved",
       [](Camera& c, Camera&) {
         c.transform().localPosition = {1.5f, -2, -10};
       }},
      {"turned", [](Camera& c, Camera&) { c.transform().localEulerAngles.z = 30; }},
      {"zoomed", [](Camera& c, Camera&) { c.orthographicSize = 2.5f; }},
      {"made perspective", [](Camera& c, Camera&) { c.orthographic = false; }},
      {"angle of view", [](Camera& c, Camera&) { c.fieldOfView = 40; }},
      {"aspect set", [](Camera& c, Camera&) { c.set_aspect(0.75f); }},
      {"aspect reset", [](Camera& c, Camera&) { c.ResetAspect(); }},
      {"screen resized", [](Camera&, Camera&) { Screen::SetResolution(800, 480); }},
      {"zero of the other sign",
       [](Camera& c, Camera&) {
         c.transform().localPosition = {-0.0f, 0, -10};
       }},
      // Under a parent its own placement is not its world one.
      {"given a parent",
       [](Camera& c, Camera& p) { c.transform().SetParent(&p.transform(), false); }},
      {"its parent moved",
       [](Camera&, Camera& p) {
         p.transform().localPosition = {5, 5, 0};
       }},
      {"its parent turned", [](Camera&, Camera& p) { p.transform().localEulerAngles.z = -45; }},
  };
  Camera* camera = MakeCamera("Camera", {0, 0, -10});
  Camera* parent = MakeCamera("Parent", {0, 0, 0});
  for (const Vector3 point : {Vector3{300, 200, 10}, Vector3{-0.0f, 1080, 0}}) {
    for (const Change& change : changes) {
      // Asking before the change gives the camera an answer to keep, which the change must then
      // make stale.
      const Vector3 before = camera->ScreenToWorldPoint(point);
      EXPECT_TRUE(SameBits(camera->ScreenToWorldPoint(point), before)) << "asked again";
      change.apply(*camera, *parent);
      // Bits are compared because == takes 0.0 and -0.0 for the same number.
      EXPECT_TRUE(SameBits(camera->ScreenToWorldPoint(point), ThroughViewport(*camera, point)))
          << change.what;
    }
    // Without this the second point would begin with the camera still under its parent, and the
    // step that gives it one would change nothing.
    camera->transform().SetParent(nullptr, false);
  }
}

TEST_F(CameraTest, NoCamerasAtAll) {
  // An object without a camera gives the search something to pass over.
  GameObject::Create("Plain");
  EXPECT_THAT(Camera::allCameras(), IsEmpty());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OrthographicRayStartsOnTheNearPlaneAndLooksAhead) {
  Camera* camera = MakeCamera("Camera", {1, 1, -10});
  camera->nearClipPlane = 0.5f;
  // The 99 has no effect on where the ray begins: the origin is at the near plane's depth of 0.5.
  const Ray ray = camera->ScreenPointToRay({1920, 540, 99});
  EXPECT_EQ(ray.origin, camera->ScreenToWorldPoint({1920, 540, 0.5f}));
  // The pixel is the middle of the right edge, a half width of 5 * 16/9 from the centre: x is
  // about 9.89, y stays 1 and z is -10 + 0.5.
  EXPECT_EQ(ray.origin, (Vector3{1 + 5 * (1920.0f / 1080), 1, -9.5f}));
  // The point is far off centre and the ray still runs straight ahead, as orthographic rays are
  // parallel.
  EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
}

TEST_F(CameraTest, PerspectiveRayPassesThroughTheScreenPointAtEveryDepth) {
  Camera* camera = MakeCamera("Camera", {0, 0, -10});
  camera->orthographic = false;
  const Ray ray = camera->ScreenPointToRay({300, 900, 0});
  // Unit length is what lets the loop below use a distance as the factor along the ray.
  EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-6f);
  for (float depth : {1.0f, 10.0f, 250.0f}) {
    const Vector3 seen = camera->ScreenToWorldPoint({300, 900, depth});
    // Going this far along the ray must arrive at the converted point itself; a wrong direction
    // would end beside it, at the same distance from the origin.
    const float along = (seen - ray.origin).magnitude();
    // The allowed error grows with the depth, from 0.001 at depth 1 to 0.25 at depth 250, since a
    // small error in direction spreads with distance.
    ExpectNear(ray.origin + ray.direction * along, seen, 1e-3f * depth, "on the ray");
  }
}

}  // namespace
}  // namespace engine::testing
