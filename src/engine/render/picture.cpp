/*
 * Loads pictures from content, cuts pieces out of them and reads both forms from content values. A
 * Picture only holds a shared source, and Load finds that source in a cache by its full path, id
 * included. SVG files have a second cache by file name, so that several ids can share one parse.
 * The caches own nothing: a source lives as long as something else holds it.
 */
#include "engine/render/picture.h"

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/assets/describe.h"
#include "engine/render/pictures/svg_file.h"

namespace {

// Weak, so that a level's pictures go with the level.
Static<std::map<std::string, std::weak_ptr<const PictureSource>>> loadedPictures;
Static<std::map<std::string, std::weak_ptr<const SvgFile>>> loadedFiles;

// The caller must keep the returned pointer, as `place` alone does not hold the object. If `make`
// throws, `place` is left as it was and the next call tries again.
template <class T, class Make>
std::shared_ptr<const T> Cached(std::weak_ptr<const T>& place, Make make) {
  std::shared_ptr<const T> found = place.lock();
  if (!found) place = found = make();
  return found;
}

/// "items.svg#hammer" is the file "items.svg" and the id "hammer".
std::pair<std::string, std::string> SplitAtId(const std::string& path) {
  const size_t mark = path.find('#');
  return {path.substr(0, mark), mark == std::string::npos ? "" : path.substr(mark + 1)};
}

SharedSource ReadSource(const std::string& path) {
  const auto [file, id] = SplitAtId(path);
  if (!file.ends_with(".svg")) return MakePixelSource(Bitmap::Decode(Content::Read(path)), path);
  const auto svg = Cached(loadedFiles[file], [&name = file] { return std::make_shared<SvgFile>(Content::Read(name)); });
  return svg->Source(id, path);
}

Picture LoadBeside(const Value& path) {
  const auto [file, id] = SplitAtId(path.String());
  // Only the file part is located; the id is put back afterwards, so that Load sees the complete
  // path as its key.
  return Picture::Load(Content::Locate(file, path.File()) + (id.empty() ? "" : "#" + id));
}

/// The record form of a picture in content.
struct CutOut {
  static void Describe(ClassInfo<CutOut>& info) {
    info.Field("file", &CutOut::file)
        .Field("cells", &CutOut::cells)
        .Field("cell", &CutOut::cell)
        .Field("rect", &CutOut::rect)
        .Field("polygon", &CutOut::polygon);
  }

  Picture Make() const {
    // Each test counts as 0 or 1, so a sum above 1 means that two or more were given. None at all
    // leaves the whole file.
    if (cells.has_value() + rect.has_value() + !polygon.empty() > 1) {
      throw ContentError("a cut-out has one of \"cells\", \"rect\" and \"polygon\"");
    }
    if (cells) return file.Cell(cells->at(0), cells->at(1), cell);
    if (rect) return file.Cut(*rect);
    return polygon.empty() ? file : file.Cut(polygon);
  }

  Picture file;
  std::optional<std::array<int, 2>> cells;
  int cell = 0;
  std::optional<Rect> rect;
  std::vector<Vec2> polygon;
};

void CheckSvg(const std::string& path) {
  ContentError::At(path, [&] { SvgFile(Content::Read(path)).Check(); });
}

// Initialising this constant is what registers the checks. The && stops at the first call that
// returns false.
[[maybe_unused]] const bool kChecked = AddContentCheck(".svg", CheckSvg) && AddContentCheck(".png", Picture::Load) &&
                                       AddContentCheck(".jpg", Picture::Load);

}  // namespace

Picture::Picture(Bitmap bitmap) : source(MakePixelSource(std::move(bitmap))) {}

Picture Picture::Load(const std::string& path) {
  return Picture(
      Cached(loadedPictures[path], [&] { return ContentError::At(path, [&] { return ReadSource(path); }); }));
}

Picture Picture::Decode(std::string_view bytes) {
  try {
    // Only a PictureError becomes an empty picture; other exceptions pass through to the caller.
    return Picture(Bitmap::Decode(bytes));
  } catch (const PictureError& error) {
    Log::Warning("A picture cannot be read: {}", error.what());
    return {};
  }
}

Vec2 Picture::Size() const { return source ? source->size : Vec2(0); }

const std::string& Picture::Path() const {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::string kNone;
  return source ? source->path : kNone;
}

Picture Picture::Cut(const std::vector<Vec2>& polygon) const { return Picture(MakeCutSource(source, polygon)); }

Picture Picture::Cut(Rect rect) const {
  // The corners go round the rectangle in turn; in another order the outline would cross itself.
  return Cut(std::vector<Vec2>{rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}});
}

Picture Picture::Cell(int columns, int rows, int cell) const {
  // The columns are tested first because the last test divides by them.
  if (columns < 1 || cell < 0 || cell / columns >= rows) {
    throw PictureError(fmt::format("a grid of {} x {} has no cell {}", columns, rows, cell));
  }
  const Vec2 size = Size() / Vec2(columns, rows);
  // In a 3 x 2 grid over 300 x 200 pixels, cell 4 is column 1 of row 1, with its corner at (100,
  // 100).
  const Vec2 corner = size * Vec2(cell % columns, cell / columns);
  return Cut(Rect::Between(corner, corner + size));
}

Bitmap Picture::ToBitmap() const {
  if (!source) throw PictureError("there is no picture");
  return source->Rasterise(RoundToInt(source->size.x), RoundToInt(source->size.y));
}

void Picture::ReadFrom(const Value& value, ReadContext& context) {
  if (value.IsRecord()) {
    CutOut cutOut;
    Codec<CutOut>::Read(cutOut, value, context);
    *this = cutOut.Make();
  } else {
    *this = value.IsNull() || value.String().empty() ? Picture() : LoadBeside(value);
  }
}
