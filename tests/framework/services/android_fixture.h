// A framework test on Android: the game "com.kelvo.bomsel" running version "1.2.3", the packaged
// service templates (the warning panel among them) and a record of the analytics events of
// interest, each as "<event> <field>=<value>".
//
//   class ButtonTest : public Kelvo::ServiceTests::AndroidTest {};
//   TEST_F(ButtonTest, ...) { ...; EXPECT_THAT(Analytics("VersionApplication"), ...); }
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/service_templates.h"
#include "engine/callback.h"
#include "framework/analytics/analytics_manager.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {

class AndroidTest : public FrameworkTest {
 protected:
  AndroidTest() {
    options.platform = engine::Platform::Android;
    options.version = "1.2.3";
    options.identifier = "com.kelvo.bomsel";
  }
  void SetUp() override {
    FrameworkTest::SetUp();
    content::RegisterServiceTemplates(engine().resources());
    AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
        [this](const std::string& event, const std::optional<AnalyticsFields>& fields) {
          if (!fields)
            return;
          for (const auto& [key, value] : *fields)
            events_.push_back(event + " " + key + "=" + value.ToString());
        });
  }

  // The recorded events named `event`, in order.
  std::vector<std::string> Analytics(const std::string& event) const {
    std::vector<std::string> found;
    for (const std::string& entry : events_) {
      if (entry.starts_with(event + " "))
        found.push_back(entry);
    }
    return found;
  }

 private:
  std::vector<std::string> events_;
};

}  // namespace Kelvo::ServiceTests
