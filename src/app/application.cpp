/*
 * Starts the game, steps it and takes it down. The constructor opens the engine and the platform,
 * offers the notifications that are due and lets their answer load the first scene. Resuming from
 * a pause takes the same way: SetPaused asks, the answer changes `resuming`, and FinishResuming
 * lifts the pause, either within the same call or in a later Step.
 */
#include "app/application.h"

#include "app/build_info.h"
#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "platform/platform.h"

Application::Application(const Options& options) : engine(options.contentFolder) {
  // Checked before the platform is made, so a wrong content folder ends the start before a
  // Platform is given the data folder.
  if (!Content::Exists("layers.json")) throw std::runtime_error("No game content in " + options.contentFolder.string());
  platform =
      std::make_unique<Platform>(options.dataFolder, kVersion, options.onDesktop ? Desktop::Present : Desktop::Absent);
  if (options.firstScene.empty()) return;
  platform->notifications.OfferDue([scene = options.firstScene] { Scene::Load(scene); });
  Step();
  // What was stored could not all be had: the terminal has told why, and the player hears it once in the game.
  if (!platform->preferences.CanStore()) {
    platform->device.ShowToast("Your progress cannot be stored here. What you play now will not be kept.");
  } else if (platform->preferences.WasSetAside()) {
    platform->device.ShowToast("The stored progress could not be read, so the game starts afresh.");
  }
  // Only focus: a resume at the start would read as the player's return.
  SetFocused(true);
}

// The engine closes while the platform still exists, so what runs during Close can still reach it.
// Left to the members' own order, the platform would go first, because it is declared after the
// engine.
Application::~Application() {
  platform->network.Abandon();
  engine.Close();
  platform.reset();
}

void Application::Step() {
  resuming == Resuming::Asking ? engine.StepInPause() : engine.Step();
  FinishResuming();
  platform->preferences.Commit();
}

void Application::SetPaused(bool paused) {
  if (paused) {
    engine.SetPaused(true);
  } else if (engine.IsPaused() && resuming == Resuming::No) {
    resuming = Resuming::Asking;
    // The callback only notes the answer. If it runs within OfferDue, the call below resumes at
    // once; if it comes later, the next Step does.
    platform->notifications.OfferDue([this] { resuming = Resuming::Answered; });
    FinishResuming();
  }
  platform->preferences.Commit();
}

void Application::FinishResuming() {
  if (resuming != Resuming::Answered) return;
  resuming = Resuming::No;
  engine.SetPaused(false);
}

void Application::SetFocused(bool focused) {
  engine.SetFocused(focused);
  platform->preferences.Commit();
}

bool Application::WantsToQuit() const { return Scene::WantsToQuit(); }
