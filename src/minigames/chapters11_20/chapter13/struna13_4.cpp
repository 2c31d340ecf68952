/*
 * Answers a click on a string with the reaction for its number, then tries to advance the counter;
 * other releases do neither.
 */
#include "minigames/chapters11_20/chapter13/struna13_4.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(Struna13_4, CounterObject);

void Struna13_4::Describe(ClassInfo<Struna13_4>& info) { info.Field("ID", &Struna13_4::ID); }

void Struna13_4::OnRelese(Vec3 position, bool isClick) {
  CounterObject::OnRelese(position, isClick);
  if (!isClick) return;
  Puzzle::React(fmt::format("Struna{}", ID));
  TryIncriseCounter();
}
