#include "minigames/chapters11_20/chapter12/apples.h"

#include "engine/assets/describe.h"
#include "ui/effects/fade_in_out.h"

namespace {
constexpr int kRounds = 3;
}  // namespace

REGISTER_CLASS(JabukeController_12_1, Component);

void JabukeController_12_1::JabukeCombo::Describe(ClassInfo<JabukeCombo>& info) {
  info.Field("jabuke", &JabukeCombo::jabuke);
}

void JabukeController_12_1::Describe(ClassInfo<JabukeController_12_1>& info) {
  info.Field("allApples", &JabukeController_12_1::allApples).Field("index", &JabukeController_12_1::index);
  info.Operation("ClickOnApples", &JabukeController_12_1::ClickOnApples);
}

void JabukeController_12_1::ClickOnApples() {
  if (index >= kRounds || index >= static_cast<int>(allApples.size())) return;
  // An apple whose fade is blocked stays, and its round is used up all the same.
  for (const Ref<FadeInOutSprite> apple : allApples[index].jabuke) apple->FadeOutSprite();
  ++index;
}
