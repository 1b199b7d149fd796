/*
 * Exercises services that are created on demand and shared by the whole program. A check call
 * returns at once if the service's agent is registered; otherwise it adds the component to the
 * service container, or copies a template below the container or its canvas. The container, its
 * event system and the canvas are themselves built when first needed, and they live in the
 * persistent scene, which is why services outlast scene loads. Destroy requests made through a
 * service are filtered so that the container can't be removed. The agents and the container
 * handles are static state, and several tests rely on finding them empty at the start.
 */
#include "framework/services/agent_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/services/service_container.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {

// Services for these tests only; outside an unnamed namespace, so their full names are plain.
class ProbeService : public AgentObject<ProbeService> {
 public:
  // Static, so the count carries on from whatever ran before in the process; a test that reads it
  // has to reset it first.
  static inline int awakened = 0;

 protected:
  void AgentAwake() override { ++awakened; }
};
// The three UI probes have no code of their own. As distinct types they each get a separate agent
// from AgentObject.
class FadeProbe : public AgentObject<FadeProbe> {};
class MessageProbe : public AgentObject<MessageProbe> {};
class PanelProbe : public AgentObject<PanelProbe> {};

namespace {

using engine::GameObject;

// Lists direct children only, in sibling order, which is what the tests for first and last
// placement compare.
std::vector<std::string> ChildNames(const engine::Transform& parent) {
  std::vector<std::string> names;
  for (const engine::Transform* child : parent.children()) {
    names.push_back(child->gameObject().name());
  }
  return names;
}

class ServiceContainerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterUI<FadeProbe>("FadeScreen", {0, 0});
    RegisterUI<MessageProbe>("ServiceMessage", {12, -34});
    RegisterUI<PanelProbe>("UI/WarningPanel", {-5, 7});
    // Registering only stores the builder; the service exists once a copy is made. The copy is
    // named after the last part of the path, so "Services/Probe" gives an object called "Probe".
    engine().resources().RegisterTemplate("Services/Probe", engine::TransformKind::Plain,
                                          [](GameObject& root) {
                                            root.AddComponent<ProbeService>();
                                            root.transform().localPosition = {3, 4, 0};
                                          });
  }

  template <class Service>
  void RegisterUI(const std::string& path, engine::Vector2 anchored) {
    // The position is captured by value because the builder runs long after this function has
    // returned. The template must be of the Rect kind, since the builder uses its rectTransform.
    engine().resources().RegisterTemplate(path, engine::TransformKind::Rect,
                                          [anchored](GameObject& root) {
                                            root.rectTransform()->anchoredPosition = anchored;
                                            root.AddComponent<Service>();
                                          });
  }

  // Dereferences the canvas handle without a check, so call it only after a CheckUIAgent that
  // succeeded.
  static engine::RectTransform& Canvas() { return *ServiceContainer::canvas_container.get(); }
};

TEST_F(ServiceContainerTest, TwoCheckAgentCallsCreateOneComponent) {
  ProbeService::CheckAgent();
  ProbeService::CheckAgent();
  GameObject* container = ServiceContainer::container.get();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "ServiceContainer");
  auto probes = container->GetComponents<ProbeService>();
  ASSERT_EQ(probes.size(), 1u);
  // Counted before the frame as well as after it. A surplus component removes itself within the
  // next frame, so a count taken only after Tick would miss one that had been created.
  EXPECT_EQ(ProbeService::agent(), probes[0]);
  Tick();
  EXPECT_EQ(container->GetComponents<ProbeService>().size(), 1u);
}

TEST_F(ServiceContainerTest, FirstUIServiceBuildsContainerEventSystemAndCanvas) {
  ASSERT_TRUE(FadeProbe::CheckUIAgent("FadeScreen", true));

  std::vector<std::string> created;
  for (const auto& object : engine().world().objects())
    created.push_back(object->name());
  // The complete list of objects in the world, so it also shows that registering the other
  // templates created nothing.
  EXPECT_EQ(created, (std::vector<std::string>{"ServiceContainer", "EventSystem", "ServiceCanvas",
                                               "FadeScreen"}));

  GameObject* container = ServiceContainer::container.get();
  ASSERT_NE(container, nullptr);
  // Belonging to the persistent scene is what keeps the container alive when a single-mode load
  // replaces the other scenes.
  EXPECT_EQ(container->scene(), engine().scenes().persistentScene());
  EXPECT_EQ(ChildNames(container->transform()),
            (std::vector<std::string>{"EventSystem", "ServiceCanvas"}));

  GameObject& events = container->transform().Find("EventSystem")->gameObject();
  EXPECT_NE(events.GetComponent<engine::EventSystem>(), nullptr);
  auto* module = events.GetComponent<engine::StandaloneInputModule>();
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->forceModuleActive);

  GameObject& canvas_object = Canvas().gameObject();
  EXPECT_EQ(canvas_object.name(), "ServiceCanvas");
  auto* canvas = canvas_object.GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 32766);
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);

  ASSERT_NE(FadeProbe::agent(), nullptr);
  // The service sits on the root of the copied template, so its transform is itself the canvas
  // child.
  EXPECT_EQ(&FadeProbe::agent()->transform(), Canvas().GetChild(0));
}

// The flag true puts a copy first, and leaving it out puts it last. The children grow as
// FadeScreen; FadeScreen, ServiceMessage; WarningPanel, FadeScreen, ServiceMessage.
TEST_F(ServiceContainerTest, UICopiesGoFirstOrLastAmongTheCanvasChildren) {
  ASSERT_TRUE(FadeProbe::CheckUIAgent("FadeScreen", true));
  ASSERT_TRUE(MessageProbe::CheckUIAgent("ServiceMessage"));
  ASSERT_TRUE(PanelProbe::CheckUIAgent("UI/WarningPanel", true));
  EXPECT_EQ(ChildNames(Canvas()),
            (std::vector<std::string>{"WarningPanel", "FadeScreen", "ServiceMessage"}));
  // One canvas and one event system, however many services are placed.
  EXPECT_EQ(ChildNames(ServiceContainer::container.get()->transform()),
            (std::vector<std::string>{"EventSystem", "ServiceCanvas"}));
}

// Putting a copy under its new parent must leave the values set by the template builder as they
// were, for UI copies and plain ones alike.
TEST_F(ServiceContainerTest, CopiesKeepTheTemplatePlacement) {
  ASSERT_TRUE(MessageProbe::CheckUIAgent("ServiceMessage"));
  ASSERT_TRUE(PanelProbe::CheckUIAgent("UI/WarningPanel", true));
  EXPECT_EQ(MessageProbe::agent()->gameObject().rectTransform()->anchoredPosition,
            (engine::Vector2{12, -34}));
  EXPECT_EQ(PanelProbe::agent()->gameObject().rectTransform()->anchoredPosition,
            (engine::Vector2{-5, 7}));

  ASSERT_TRUE(ProbeService::CheckAgent("Services/Probe"));
  engine::Transform& copy = ProbeService::agent()->transform();
  // A copy made by CheckAgent hangs directly below the container, not below the canvas.
  EXPECT_EQ(copy.parent(), &ServiceContainer::container.get()->transform());
  EXPECT_EQ(copy.localPosition, (engine::Vector3{3, 4, 0}));
  EXPECT_EQ(copy.gameObject().name(), "Probe");
}

TEST_F(ServiceContainerTest, MissingTemplateIsLoggedAndCreatesNothing) {
  EXPECT_FALSE(ProbeService::CheckAgent("Services/Missing"));
  EXPECT_FALSE(FadeProbe::CheckUIAgent("Missing/Fade", true));
  std::vector<std::string> errors;
  for (const auto& entry : log.Entries(engine::LogLevel::Error))
    errors.push_back(entry.message);
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "Kelvo.ServiceTests.ProbeService: Prefab not found to path Services/Missing",
                "Kelvo.ServiceTests.FadeProbe: Prefab not found to path Missing/Fade"}));
  EXPECT_EQ(ProbeService::agent(), nullptr);
  EXPECT_EQ(FadeProbe::agent(), nullptr);
  // Both handles stay empty, so the template has to be looked up before the container or the
  // canvas is built.
  EXPECT_FALSE(ServiceContainer::container);
  EXPECT_FALSE(ServiceContainer::canvas_container);
}

// Once an agent is registered the path is not looked at: even a missing template gives true and
// logs no error. FadeProbe was created here without a template, and the later UI check does not
// move it, so no ServiceCanvas appears among the container's children.
TEST_F(ServiceContainerTest, ARegisteredAgentAnswersTrueWithoutLoading) {
  ProbeService::CheckAgent();
  FadeProbe::CheckAgent();
  ProbeService* probe = ProbeService::agent();
  EXPECT_TRUE(ProbeService::CheckAgent("Services/Missing"));
  EXPECT_TRUE(ProbeService::CheckAgent("Services/Probe"));
  EXPECT_TRUE(FadeProbe::CheckUIAgent("FadeScreen", true));
  EXPECT_EQ(ProbeService::agent(), probe);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  EXPECT_EQ(ChildNames(ServiceContainer::container.get()->transform()),
            std::vector<std::string>{"EventSystem"});
}

TEST_F(ServiceContainerTest, DestroyedAgentIsReplacedOnTheNextCheck) {
  ProbeService::CheckAgent();
  ProbeService* first = ProbeService::agent();
  // The id is read while the component is alive. It is the id that is compared later, because a
  // new component could be given the same address.
  const engine::ObjectId first_id = first->id();
  ProbeService::Destroy(first);
  Tick();
  EXPECT_EQ(ProbeService::agent(), nullptr);

  ProbeService::CheckAgent();
  ASSERT_NE(ProbeService::agent(), nullptr);
  EXPECT_NE(ProbeService::agent()->id(), first_id);
  EXPECT_EQ(ServiceContainer::container.get()->GetComponents<ProbeService>().size(), 1u);
}

// The first instance to register stays the agent. A later one, wherever it was added, removes only
// its own component in the next frame and leaves its object in place.
TEST_F(ServiceContainerTest, ASecondInstanceRemovesItselfAndLeavesTheAgent) {
  ProbeService::CheckAgent();
  ProbeService* first = ProbeService::agent();
  GameObject* elsewhere = GameObject::Create("ScenePlaced");
  // Held through a handle, which turns false when the component is destroyed; a raw pointer could
  // not be asked.
  engine::Handle<ProbeService> second = elsewhere->AddComponent<ProbeService>();
  EXPECT_EQ(ProbeService::agent(), first);
  Tick();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameObject::Find("ScenePlaced"), elsewhere);  // the object itself stays
  EXPECT_EQ(ProbeService::agent(), first);

  // An unregistered copy from a template is removed too, without touching the agent.
  engine::Handle<GameObject> copy =
      engine::Instantiate(*engine().resources().LoadTemplate("Services/Probe"));
  Tick();
  EXPECT_TRUE(copy);
  EXPECT_EQ(copy.get()->GetComponent<ProbeService>(), nullptr);
  EXPECT_EQ(ProbeService::agent(), first);
}

TEST_F(ServiceContainerTest, TheContainerCannotBeDestroyedThroughServices) {
  ProbeService::CheckAgent();
  engine::Handle<GameObject> container = ServiceContainer::gameObject();
  ProbeService::Destroy(ServiceContainer::gameObject());
  // The delayed form is refused as well. Ten frames are more than enough for a 0.5 s delay, which
  // OtherObjectsAreDestroyed sees finished after six.
  ProbeService::Destroy(ServiceContainer::gameObject(), 0.5);
  Tick(10);
  EXPECT_TRUE(container);
  EXPECT_NE(ProbeService::agent(), nullptr);
  EXPECT_EQ(log.Count("It is impossible to destroy a service container!"), 2);
  for (const auto& entry : log.Entries()) {
    if (entry.message == "It is impossible to destroy a service container!") {
      EXPECT_EQ(entry.level, engine::LogLevel::Error);
    }
  }
}

TEST_F(ServiceContainerTest, OtherObjectsAreDestroyed) {
  ASSERT_TRUE(MessageProbe::CheckUIAgent("ServiceMessage"));
  // Destroying the object takes its service along, and the agent then reads as null instead of
  // pointing to the dead component.
  engine::Handle<GameObject> child = &MessageProbe::agent()->gameObject();
  engine::Handle<GameObject> later = GameObject::Create("Later");
  MessageProbe::Destroy(child.get());
  MessageProbe::Destroy(later.get(), 0.5);
  Tick();
  EXPECT_FALSE(child);
  EXPECT_EQ(MessageProbe::agent(), nullptr);
  EXPECT_TRUE(later);
  // Six frames in all: the object outlives the first one and is gone once the delay of 0.5 s is
  // over.
  Tick(5);
  EXPECT_FALSE(later);
  EXPECT_TRUE(ServiceContainer::container);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
}

// To refuse the container, Destroy for an object has to compare with it, and asking for it creates
// it. Destroying a component needs no such comparison. The component goes first because the
// container, once built, would hide the difference.
TEST_F(ServiceContainerTest, DestroyingAnObjectReadsTheContainerAndAComponentDoesNot) {
  GameObject* holder = GameObject::Create("Holder");
  engine::Handle<ProbeService> component = holder->AddComponent<ProbeService>();
  ProbeService::Destroy(component.get());
  EXPECT_FALSE(ServiceContainer::container);

  engine::Handle<GameObject> plain = GameObject::Create("Plain");
  ProbeService::Destroy(plain.get());
  EXPECT_TRUE(ServiceContainer::container);
  Tick();
  EXPECT_FALSE(component);
  EXPECT_FALSE(plain);
}

TEST_F(ServiceContainerTest, AServiceAskedForWhileASceneIsBuiltIsReadyAtOnce) {
  // Reset here because the final count of 1 is meant for this test alone.
  ProbeService::awakened = 0;
  ProbeService* during_build = nullptr;
  MessageProbe* message_during_build = nullptr;
  engine().scenes().Register("Built", 2, [&](engine::Scene&) {
    GameObject::Create("Scenery");
    ProbeService::CheckAgent();
    during_build = ProbeService::agent();
    // A second check in the same scene builder. It finds the agent only if the first call
    // registered it immediately; waiting for the next frame would produce a second component.
    ProbeService::CheckAgent();
    EXPECT_TRUE(MessageProbe::CheckUIAgent("ServiceMessage"));
    message_during_build = MessageProbe::agent();
  });
  // The builder runs inside this call, so the pointers it fills through references can be checked
  // right after it.
  ASSERT_NE(engine().scenes().LoadNow("Built"), nullptr);
  ASSERT_NE(during_build, nullptr);
  ASSERT_NE(message_during_build, nullptr);
  Tick();
  EXPECT_EQ(ProbeService::agent(), during_build);
  EXPECT_EQ(ProbeService::awakened, 1);
  EXPECT_EQ(ServiceContainer::container.get()->GetComponents<ProbeService>().size(), 1u);
  EXPECT_EQ(MessageProbe::agent(), message_during_build);
  EXPECT_EQ(ChildNames(Canvas()), std::vector<std::string>{"ServiceMessage"});
}

TEST_F(ServiceContainerTest, ServicesSurviveASingleModeSceneLoad) {
  ProbeService::CheckAgent();
  ASSERT_TRUE(FadeProbe::CheckUIAgent("FadeScreen", true));
  // Handles are taken before the load, so afterwards they tell whether these very objects
  // survived, and not merely whether some service of the same type exists.
  engine::Handle<GameObject> container = ServiceContainer::container;
  engine::Handle<ProbeService> probe = ProbeService::agent();
  engine::Handle<FadeProbe> fade = FadeProbe::agent();
  engine::Handle<engine::RectTransform> canvas = ServiceContainer::canvas_container;
  engine::Handle<engine::Transform> events = container.get()->transform().Find("EventSystem");
  Tick();

  ASSERT_NE(engine().scenes().LoadNow("Other"), nullptr);
  Tick();
  EXPECT_TRUE(container);
  EXPECT_TRUE(probe);
  EXPECT_TRUE(fade);
  EXPECT_TRUE(canvas);
  EXPECT_TRUE(events);
  EXPECT_EQ(ProbeService::agent(), probe.get());
  EXPECT_EQ(FadeProbe::agent(), fade.get());
}

}  // namespace
}  // namespace Kelvo::ServiceTests
