/*
 * Reads and writes the list of files with their sizes, sums and labels: Parse takes in JSON and
 * checks it, OfContent measures the mounted files, and ToJson writes the form that Parse reads.
 */
#include "platform/content/content_catalogue.h"

#include <glib.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/content.h"
#include "platform/storage/files.h"

namespace {

using nlohmann::json;

std::string Sha256(std::string_view bytes) {
  // GLib allocates the text, hence g_free. Its digits are lower case and Matches compares them as
  // text, so a sum in upper case never matches.
  const std::unique_ptr<gchar, void (*)(void*)> sum(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
      g_free);
  return sum.get();
}

}  // namespace

bool ContentCatalogue::Entry::Matches(std::string_view bytes) const {
  // The cheap size test spares hashing bytes of the wrong length.
  return std::ssize(bytes) == size && Sha256(bytes) == sha256;
}

ContentCatalogue ContentCatalogue::Parse(std::string_view text) {
  ContentCatalogue catalogue;
  const json document = json::parse(text);
  for (const auto& [path, file] : document.at("files").get_ref<const json::object_t&>()) {
    if (!Files::IsPlainPath(path)) throw std::runtime_error("the catalogue names a path outside the content");
    const json& size = file.at("size");
    // The unsigned test also refuses negative and fractional sizes.
    if (!size.is_number_unsigned() || size > Files::kDefaultSizeLimit) throw std::runtime_error(path + " is too large");
    catalogue.files[path] = {size, file.at("sha256"), file.at("labels")};
  }
  return catalogue;
}

ContentCatalogue ContentCatalogue::OfContent() {
  ContentCatalogue catalogue;
  for (const std::string& path : Content::Files()) {
    // The catalogue cannot list itself, as its sum would change its own bytes.
    if (path == kFileName) continue;
    const std::string bytes = Content::Read(path);
    catalogue.files[path] = {std::ssize(bytes), Sha256(bytes), Content::LabelsOf(path)};
  }
  return catalogue;
}

std::string ContentCatalogue::ToJson() const {
  json listed = json::object();
  for (const auto& [path, entry] : files) {
    listed[path] = {{"size", entry.size}, {"sha256", entry.sha256}, {"labels", entry.labels}};
  }
  return json{{"files", listed}}.dump(1);
}
