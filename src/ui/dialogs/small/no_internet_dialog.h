// The dialogs that say there is no connection.
#pragma once

#include "engine/core/component.h"

class NoInternetDialog : public Component {
 public:
  static void Describe(ClassInfo<NoInternetDialog>& info);
  void ConnectButton();
};

/// The consent scene's.
class NoInternetGDPRDialog : public Component {
 public:
  static void Describe(ClassInfo<NoInternetGDPRDialog>& info);
  void Connect();
  void Quit();
};
