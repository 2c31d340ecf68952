// LoadAtlas: answers requests for a sheet of pictures by name, with a download if the sheet is not in the build.
#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

class LoadAtlas : public Component {
 public:
  using Delivery = std::function<void(Picture atlas)>;

  /// Raise it with a sheet's path in the content. The delivery is not called if the sheet cannot be had.
  static inline Static<Event<const std::string&, const Delivery&>> atlasRequested;

  void OnStart() override;

 private:
  void RequestAtlas(const std::string& nameOfAtlas, const Delivery& deliver);

  /// They stay loaded for the rest of the run.
  std::vector<Picture> atlases;
};
