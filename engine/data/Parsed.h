#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/data/Assets.h"

namespace engine {

/// Why a text could not be read, in a few words.
struct Malformed {
  std::string cause;
};

/// What a reader made of a text: a value, or the reason why there is none.
template <typename T>
struct Parsed {
  Parsed(T parsed) : value(std::move(parsed)) {}
  Parsed(Malformed malformed) : error(std::move(malformed.cause)) {}

  std::optional<T> value;
  std::string error;
};

/// Reads the asset `name` with `parse`. A missing or malformed file is reported, and gives nothing.
template <typename T, typename Parse>
std::optional<T> loadAsset(const Assets& assets, const std::string& name, Parse parse) {
  const std::optional<std::string> text = assets.read(name);
  if (!text) return std::nullopt;
  Parsed<T> parsed = parse(*text);
  if (!parsed.value) assets.reportMissing(name, parsed.error);
  return std::move(parsed.value);
}

}  // namespace engine
