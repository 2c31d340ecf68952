// An SVG file of the content: one picture, and one more for each nested <svg> that has an id.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/pictures/picture_source.h"

/// Reading one checks that it is well formed and finds the sizes; nothing is rasterised.
class SvgFile : public std::enable_shared_from_this<SvgFile> {
 public:
  /// Throws PictureError.
  explicit SvgFile(std::string svg);

  /// The nested picture `id`, or the whole file for an empty id. `path` names it in messages. Throws PictureError.
  SharedSource Source(const std::string& id, std::string path) const;

  /// Throws a PictureError if the rasteriser, which is stricter, would refuse the file.
  void Check() const;

 private:
  struct Area {
    Vec2 origin;
    Vec2 size;
  };
  class Drawing;

  /// The file with its view narrowed to one nested picture.
  std::string NarrowedTo(const Area& area) const;

  std::string text;
  Vec2 wholeSize{0, 0};
  std::map<std::string, Area> pieces;
};
