#include "engine/core/cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Thing {
  virtual ~Thing() = default;
  int weight = 1;
};
struct Listens {
  virtual ~Listens() = default;
  int heard = 2;
};
struct Lamp : Thing {};
/// Its `Listens` lies after its `Thing`, so a cast to it must move the pointer.
struct Bell : Thing, Listens {};
struct Gong : Bell {
  double size = 3;
};

TEST(CastTest, AgreesWithDynamicCastForEveryClassEachTimeItIsAsked) {
  Lamp lamp;
  Bell bell;
  Gong gong;
  Thing* const things[] = {&lamp, &bell, &gong, nullptr};
  // The second round is answered from what the first learnt.
  for (int round = 0; round < 2; ++round) {
    for (Thing* thing : things) {
      EXPECT_EQ(Cast<Listens>(thing), dynamic_cast<Listens*>(thing));
      EXPECT_EQ(Cast<Bell>(thing), dynamic_cast<Bell*>(thing));
      EXPECT_EQ(Cast<Gong>(thing), dynamic_cast<Gong*>(thing));
      EXPECT_EQ(Cast<Lamp>(thing), dynamic_cast<Lamp*>(thing));
      EXPECT_EQ(Cast<Thing>(thing), thing);
      const Thing* constant = thing;
      EXPECT_EQ(Cast<const Listens>(constant), dynamic_cast<const Listens*>(constant));
    }
  }
  EXPECT_EQ(Cast<Listens>(&gong)->heard, 2);
  EXPECT_EQ(Cast<Thing>(Cast<Listens>(static_cast<Thing*>(&gong))), static_cast<Thing*>(&gong));
}

template <int kIndex>
struct Kind : std::conditional_t<kIndex % 3 == 0, Lamp, Gong> {};

template <int... kIndex>
std::vector<std::unique_ptr<Thing>> OneOfEachKind(std::integer_sequence<int, kIndex...>) {
  std::vector<std::unique_ptr<Thing>> all;
  (all.push_back(std::make_unique<Kind<kIndex>>()), ...);
  return all;
}

TEST(CastTest, KeepsItsAnswersApartAsItMeetsManyClasses) {
  // More pairs of classes than its first table holds, so that the table grows with answers in it.
  const std::vector<std::unique_ptr<Thing>> all = OneOfEachKind(std::make_integer_sequence<int, 100>{});
  for (int round = 0; round < 2; ++round) {
    for (const auto& thing : all) {
      EXPECT_EQ(Cast<Listens>(thing.get()), dynamic_cast<Listens*>(thing.get()));
      EXPECT_EQ(Cast<Gong>(thing.get()), dynamic_cast<Gong*>(thing.get()));
    }
  }
}

}  // namespace
