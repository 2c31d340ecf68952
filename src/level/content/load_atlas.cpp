/*
 * Waits on the static request event from its start on; each request loads content by name and, on
 * success, keeps the picture and passes it to the callback.
 */
#include "level/content/load_atlas.h"

#include "engine/assets/describe.h"
#include "engine/render/picture.h"
#include "platform/platform.h"

REGISTER_CLASS(LoadAtlas, Component);

void LoadAtlas::OnStart() { atlasRequested.Add(this, &LoadAtlas::RequestAtlas); }

void LoadAtlas::RequestAtlas(const std::string& nameOfAtlas, const Delivery& deliver) {
  Log::Error("nameOfAtlas: {}", nameOfAtlas);
  // The capture copies the name and the callback, which arrive as references and are needed later.
  Platform::Get().content.Load(nameOfAtlas).Then(this, [=, this](const Request<>& load) {
    if (!load.Succeeded()) return Log::Error("Atlas failed to load: {}", nameOfAtlas);
    Log::Error("Atlas loaded: {}", nameOfAtlas);
    deliver(atlases.emplace_back(Picture::Load(nameOfAtlas)));
  });
}
