#include "app/application.h"

#include "engine/assets/content.h"
#include "engine/core/scene.h"

Application::Application(const Options& options) : engine(options.contentFolder) {
  if (!Content::Exists("layers.json")) throw std::runtime_error("No game content in " + options.contentFolder.string());
  Log::OpenFile(options.dataFolder / "log.txt");
  if (options.firstScene.empty()) return;
  Scene::Load(options.firstScene);
  Step();
  // Only focus: a resume at the start would read as the player's return.
  SetFocused(true);
}

Application::~Application() {
  engine.Close();
  Log::CloseFile();
}

void Application::Step() { engine.Step(); }

void Application::SetPaused(bool paused) { engine.SetPaused(paused); }

void Application::SetFocused(bool focused) { engine.SetFocused(focused); }

bool Application::WantsToQuit() const { return Scene::WantsToQuit(); }
