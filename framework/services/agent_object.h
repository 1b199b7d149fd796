// The base of every persistent, lazily created service, with its static `agent`.
//
// A service comes into being on first use: as a bare component on the service container
// (CheckAgent()), as a copy of a packaged object template under the container (CheckAgent(path))
// or as a copy of a user-interface template on the service canvas (CheckUIAgent(path)). A second
// instance removes itself when created; the registered one clears `agent` when destroyed.
//
//   class NextFrameCall : public AgentObject<NextFrameCall> { ... };
//   NextFrameCall::CheckAgent();
//   if (NextFrameCall* service = NextFrameCall::agent()) ...
#pragma once

#include <string>
#include <string_view>

#include "engine/exception.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "framework/services/service_container.h"

namespace Kelvo {

namespace detail {
// "Kelvo.ServiceMessage" for Kelvo::ServiceMessage.
std::string DottedTypeName(const std::type_info& type);
// Refuses to destroy the service container; destroys anything else.
void DestroyService(engine::Object* object, double delay);
}  // namespace detail

template <class T>
class AgentObject : public engine::Component {
 public:
  // The registered instance, or null.
  static T* agent() { return agent_.get(); }

  static void CheckAgent() {
    if (agent_)
      return;
    ServiceContainer::AddComponent<T>();
  }

  // Creates the service from the template at `path` under the container.
  static bool CheckAgent(std::string_view path) {
    if (agent_)
      return true;
    const engine::ObjectTemplate* found = FindTemplate(path);
    if (!found)
      return false;
    ServiceContainer::Instantiate(*found);
    return true;
  }

  // Creates the service from the user-interface template at `path` on the service canvas.
  static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
    if (agent_)
      return true;
    const engine::ObjectTemplate* found = FindTemplate(path);
    if (!found)
      return false;
    ServiceContainer::InstantiateUI(*found, add_beginning);
    return true;
  }

  // Service code destroys through these: the container itself is refused.
  static void Destroy(engine::Object* object) { Destroy(object, 0); }
  static void Destroy(engine::Object* object, double delay) {
    detail::DestroyService(object, delay);
  }

 protected:
  // Hands the role of the agent to `instance`, or to none: for a service whose instances may
  // outlive their turn as the agent (the warning panels).
  static void set_agent(T* instance) { agent_ = instance; }
  // Runs when this instance has become the registered agent.
  virtual void AgentAwake() {}
  // Runs when this instance is destroyed (registered or not).
  virtual void AgentDestroy() {}

  void Awake() final {
    if (agent_) {
      engine::Destroy(this);  // the component only; its object stays
      return;
    }
    agent_ = static_cast<T*>(this);
    AgentAwake();
  }

  void OnDestroy() final {
    if (agent_.get() == this)
      agent_.reset();
    AgentDestroy();
  }

 private:
  static const engine::ObjectTemplate* FindTemplate(std::string_view path) {
    const engine::ObjectTemplate* found = engine::Resources::Current().LoadTemplate(path);
    if (!found) {
      engine::Log::Error(detail::DottedTypeName(typeid(T)) + ": Prefab not found to path " +
                         std::string(path));
    }
    return found;
  }

  static inline engine::GameStatic<engine::Handle<T>> agent_;
};

}  // namespace Kelvo
