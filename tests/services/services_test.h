// The fixture for the services on their own: a platform, the analytics facade, and what that has reported.
#pragma once

#include <sstream>

#include "economy/remote/firebase_custom_controller.h"
#include "platform/cards/service_card.h"
#include "platform/storage/files.h"
#include "services/analytics/event_logging_controller.h"
#include "support/platform_test.h"

class ServicesTest : public PlatformTest {
 protected:
  ServicesTest() {
    Make(R"({"components": {"EventLoggingController": {}}})");
    FirebaseCustomController::firebaseLogEnabled = true;
  }

  /// The events of a report file since the last call for it.
  std::vector<Value> NewReports(const std::string& sink = "analytics") {
    const std::string all = Files::Read(dataFolder.Path() / "reports" / (sink + ".jsonl")).value_or("");
    std::istringstream lines(all.substr(std::exchange(bytesRead[sink], all.size())));
    std::vector<Value> reports;
    for (std::string line; std::getline(lines, line);) {
      if (Value report = Value::Parse(line); report.Find("event")) reports.push_back(std::move(report));
    }
    return reports;
  }

  std::vector<std::string> NewEvents(const std::string& sink = "analytics") {
    std::vector<std::string> names;
    for (const Value& report : NewReports(sink)) names.push_back(report.At("event").String());
    return names;
  }

  /// Answers the card with that name.
  void Choose(const std::string& card, const std::string& choice = "") {
    Scene::Find(card)->Get<ServiceCard>()->Choose(choice);
    Step(2);
  }

  void Away(double seconds) {
    engine.SetFocused(false);
    engine.SetPaused(true);
    Clock::Skip(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
    Step(3);
  }

 private:
  std::map<std::string, size_t> bytesRead;
};
