/*
 * Reads an SVG file with pugixml to learn its sizes, and draws it with librsvg. The constructor
 * keeps the text and notes the place and size of each nested picture with an id. Source turns one
 * of these, or the whole, into a Drawing that shares ownership of the file. Each Paint opens a
 * librsvg handle of its own from the text, so threads painting the same file share only data that
 * no longer changes.
 */
#include "engine/render/pictures/svg_file.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace {

// 0 for a length that is missing, or in other units than pixels.
float Pixels(pugi::xml_attribute attribute) {
  // "12.5px" and "12.5" both give 12.5, while "50%" gives 0. A missing attribute reads as empty
  // text and leaves 0 as well.
  std::istringstream text(attribute.value());
  float value = 0;
  std::string unit;
  text >> value >> unit;
  return unit.empty() || unit == "px" ? value : 0;
}

Vec2 DeclaredSize(pugi::xml_node svg) { return {Pixels(svg.attribute("width")), Pixels(svg.attribute("height"))}; }

// Takes commas or blanks between the numbers, so "0 0 640,480" gives 640 by 480. Numbers that are
// missing stay 0, and Source then refuses the size.
Vec2 ViewBoxSize(pugi::xml_node svg) {
  std::string numbers = svg.attribute("viewBox").value();
  std::ranges::replace(numbers, ',', ' ');
  Vec2 origin(0);
  Vec2 size(0);
  std::istringstream(numbers) >> origin.x >> origin.y >> size.x >> size.y;
  return size;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// Frees the error, so its message is copied first. A null error is allowed and gets a general
// message.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error ? error->message : "the drawing failed";
  g_clear_error(&error);
  throw PictureError(message);
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Read from memory, the drawing has no address of its own, so librsvg lets it open no other file.
Handle Open(const std::string& svg) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                g_object_unref);
  if (!handle) Throw(error);
  return handle;
}

}  // namespace

class SvgFile::Drawing final : public PictureSource {
 public:
  Drawing(std::shared_ptr<const SvgFile> file, std::string id, Vec2 size, std::string path)
      : PictureSource(Kind::Vector, size, std::move(path)), file(std::move(file)), id(std::move(id)) {}

  void Paint(cairo_t* canvas) const override {
    // Source has checked the id, so `at` finds it. The narrowed text makes the root's view the
    // nested picture's area, which then fills the viewport from (0, 0).
    const Handle handle = Open(id.empty() ? file->text : file->NarrowedTo(file->pieces.at(id)));
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    const std::string layer = "#" + id;
    if (!rsvg_handle_render_layer(handle.get(), canvas, id.empty() ? nullptr : layer.c_str(), &viewport, &error)) {
      Throw(error);
    }
  }

 private:
  std::shared_ptr<const SvgFile> file;
  std::string id;
};

SvgFile::SvgFile(std::string svg) : text(std::move(svg)) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result read = document.load_buffer(text.data(), text.size()); !read) {
    const auto before = std::string_view(text).substr(0, read.offset);
    throw PictureError(fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, read.description()));
  }
  const pugi::xml_node root = document.child("svg");
  if (!root) throw PictureError("not an SVG picture");
  wholeSize = DeclaredSize(root);
  // One unusable side replaces both: width "100%" and height "50" with a viewBox of 640 by 480
  // give 640 by 480.
  if (wholeSize.x == 0 || wholeSize.y == 0) wholeSize = ViewBoxSize(root);

  // Only direct children of the root are seen, and those without an id are passed over. A nested
  // picture without a size in pixels is still stored; it fails only when Source is asked for it.
  for (const pugi::xml_node piece : root.children("svg")) {
    const Area area{{Pixels(piece.attribute("x")), Pixels(piece.attribute("y"))}, DeclaredSize(piece)};
    const std::string id = piece.attribute("id").value();
    if (!id.empty() && !pieces.emplace(id, area).second) throw PictureError(fmt::format("two pictures are \"{}\"", id));
  }
}

// The file must already be owned by a shared_ptr, or shared_from_this throws. The Drawing then
// keeps the file alive by itself.
SharedSource SvgFile::Source(const std::string& id, std::string path) const {
  if (!id.empty() && !pieces.contains(id)) {
    throw PictureError(fmt::format("the file has no <svg id=\"{}\"> directly inside its root", id));
  }
  const Vec2 size = id.empty() ? wholeSize : pieces.at(id).size;
  CheckPictureSize(size.x, size.y);
  return std::make_shared<Drawing>(shared_from_this(), id, size, std::move(path));
}

void SvgFile::Check() const { Open(text); }

// Works on a freshly parsed copy, so `text` stays as it was. The constructor has already parsed
// the same text, hence no check of the result. An area at (100, 0) of 64 by 32 gives the root
// width 64, height 32 and the viewBox "100 0 64 32".
std::string SvgFile::NarrowedTo(const Area& area) const {
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.child("svg");
  SetAttribute(root, "width", fmt::to_string(area.size.x));
  SetAttribute(root, "height", fmt::to_string(area.size.y));
  SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", area.origin.x, area.origin.y, area.size.x, area.size.y));
  std::ostringstream narrowed;
  document.save(narrowed, "", pugi::format_raw);
  return std::move(narrowed).str();
}
