/*
 * Deals the symbols onto face-down cards and lets the player turn them up two at a time. `OnStart`
 * gives both cards of a pair the same `pairingId`, and `Released` compares each tapped card with
 * `previousBlock`, the one that waits for a partner. A match stays face up and goes to
 * `CheckFinish`; a miss turns the first card back and shows the second only for a moment.
 */
#include "minigames/chapters01_10/chapter06/memory_cards.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr const char* kFaceUp = "FlipFirst";
constexpr Vec3 kOnTheCard{0, 0, -0.01f};
constexpr int kVoiceCount = 3;
}  // namespace

REGISTER_CLASS(MemoryBlock6_5, Component);
REGISTER_CLASS(MemoryController6_5, MiniGameInputController);

void MemoryBlock6_5::Describe(ClassInfo<MemoryBlock6_5>& info) {
  info.Field("pairingId", &MemoryBlock6_5::pairingId).Field("isFlipped", &MemoryBlock6_5::isFlipped);
}

void MemoryBlock6_5::OnEnable() {
  if (isFlipped) AnimateToFront();
}

void MemoryBlock6_5::AnimateToFront() {
  Get<Animator>()->SetBool(kFaceUp, true);
  isFlipped = true;
}

void MemoryBlock6_5::AnimateToBack() {
  Get<Animator>()->SetBool(kFaceUp, false);
  isFlipped = false;
}

// `isFlipped` stays false here, so the card can be tapped again.
void MemoryBlock6_5::AnimateToFrontAndBack() { Get<Animator>()->SetTrigger("FlipAndReturn"); }

void MemoryController6_5::Describe(ClassInfo<MemoryController6_5>& info) {
  info.Field("symbolsHolder", &MemoryController6_5::symbolsHolder)
      .Field("piecesHolder", &MemoryController6_5::piecesHolder);
}

void MemoryController6_5::Validate() {
  if (!symbolsHolder || !piecesHolder || symbolsHolder->ChildCount() % 2 != 0 ||
      symbolsHolder->ChildCount() != piecesHolder->ChildCount()) {
    throw ContentError("it takes symbols in pairs, and a card for each symbol");
  }
}

void MemoryController6_5::OnStart() {
  ReportStarted("flowers_6_5");
  numberOfSymbols = symbolsHolder->ChildCount();
  const std::vector<int> cards = Deal(numberOfSymbols, Rng());
  for (int i = 0; i < numberOfSymbols; ++i) {
    // Giving a symbol its new parent takes it out of the holder, so the next symbol is child 0
    // again. Symbols 4 and 5 both lead to `pairingId` 2.
    const Ref<SceneObject> card = piecesHolder->Child(cards[i]), symbol = symbolsHolder->Child(0);
    symbol->SetParent(card);
    symbol->SetLocalPosition(kOnTheCard);
    card->Get<MemoryBlock6_5>()->pairingId = i / 2;
  }
}

void MemoryController6_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const auto card = releasedObject.Get<MemoryBlock6_5>();
  if (!card || !isClick || card->isFlipped) return;
  // Emptied before the cases are told apart, so that the tap after a match or a miss opens a new
  // pair. A second tap on the waiting card never gets this far, because that card is flipped.
  const Ref<MemoryBlock6_5> first = std::exchange(previousBlock, nullptr);
  if (!first) {
    Puzzle::Simulate(fmt::format("memoryFirstSelected{}", card->pairingId % kVoiceCount));
    card->AnimateToFront();
    previousBlock = card;
  } else if (first->pairingId == card->pairingId) {
    Puzzle::Simulate("memoryCorrect");
    card->AnimateToFront();
    CheckFinish(card->pairingId);
  } else {
    Puzzle::Simulate("memoryWrong");
    first->AnimateToBack();
    card->AnimateToFrontAndBack();
  }
}

void MemoryController6_5::CheckFinish(int pairingId) {
  // Solved cards take no more taps, so a pair is not counted twice. With 12 symbols the sixth
  // entry ends the game.
  solvedPairs.push_back(pairingId);
  if (std::ssize(solvedPairs) != numberOfSymbols / 2) return;
  Log::Info("memory game finished");
  Puzzle::Finish();
  ReportCompleted();
}

void MemoryController6_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}
