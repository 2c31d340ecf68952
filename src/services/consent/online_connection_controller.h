// Holds the start of the game behind a no-internet screen until the device has a connection.
#pragma once

#include "engine/core/component.h"

class OnlineConnectionController : public Component {
 public:
  static void Describe(ClassInfo<OnlineConnectionController>& info);
  void OnStart() override;

  void ConnectClicked();
  void QuitClicked();

 private:
  void CheckConnection();

  Ref<SceneObject> startObject, noInternetScreen;
  /// The player chose to quit rather than connect.
  bool declined = false;
};
