// Panels whose buttons do all their work by `ButtonAction`. Their operations are there for content to bind.
#pragma once

#include "engine/core/component.h"

class PauseDialog : public Component {};

class CreditsDialog : public Component {};

class Rate1Dialog : public Component {
 public:
  static void Describe(ClassInfo<Rate1Dialog>& info);
  void YesButton() {}
};

class Rate2Dialog : public Component {
 public:
  static void Describe(ClassInfo<Rate2Dialog>& info);
  void RateButton() {}
};

class TutorialControll : public Component {
 public:
  static void Describe(ClassInfo<TutorialControll>& info);
  void ShowStep1() {}
};
