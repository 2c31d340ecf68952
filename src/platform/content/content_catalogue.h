// catalogue.json: what a content server offers, with each file's size, SHA-256 sum and labels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ContentCatalogue {
  static constexpr const char* kFileName = "catalogue.json";

  struct Entry {
    /// Whether these are the very bytes that the catalogue promises.
    bool Matches(std::string_view bytes) const;

    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> labels;
  };

  /// Throws when it is malformed, or names a path that would leave the cache or a file that is too large.
  static ContentCatalogue Parse(std::string_view json);
  /// The catalogue with which the mounted content can be served.
  static ContentCatalogue OfContent();
  std::string ToJson() const;

  /// By path in the content.
  std::map<std::string, Entry> files;
};
