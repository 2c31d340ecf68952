// Something that can be drawn: a file of the content, a piece of one, pixels made at run time, or what a camera films.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

struct Bitmap;
class PictureSource;
class ReadContext;
class Value;

/// Art is drawn at this many pixels to a world unit.
inline constexpr float kArtPixelsPerUnit = 100;

/// A cheap value: copies share their pixels. Its size is known without rasterising it. Places within a picture are in
/// its own pixels, from the top left, as in an SVG file.
///
/// Content writes a path, `"items.svg#hammer"` for one nested <svg> of a file, or a record with a cut-out:
/// `{"file": "map.svg", "cells": [3, 2], "cell": 4}`, or with `"rect": [x, y, w, h]` or `"polygon": [[x, y], ...]`.
class Picture {
 public:
  Picture() = default;
  explicit Picture(Bitmap bitmap);
  explicit Picture(std::shared_ptr<const PictureSource> from) : source(std::move(from)) {}

  /// An SVG, PNG or JPEG file by its path from the content folder, with an optional `#id`. Throws ContentError.
  static Picture Load(const std::string& path);
  /// The bytes of a PNG or JPEG file from outside the game; an empty picture if they are anything else.
  static Picture Decode(std::string_view bytes);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;

  /// In pixels; zero for an empty picture.
  Vec2 Size() const;
  /// The path it was loaded by, if any.
  const std::string& Path() const;

  /// The part inside a polygon, as a picture the size of the polygon's bounding box.
  Picture Cut(const std::vector<Vec2>& polygon) const;
  Picture Cut(Rect rect) const;
  /// One cell of a grid, numbered from 0 in reading order.
  Picture Cell(int columns, int rows, int cell) const;

  /// Paints it at its own size, at once. Throws PictureError.
  Bitmap ToBitmap() const;

  void ReadFrom(const Value& value, ReadContext& context);
  const std::shared_ptr<const PictureSource>& Source() const { return source; }

 private:
  std::shared_ptr<const PictureSource> source;
};
