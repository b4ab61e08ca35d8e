/*
 * Reads a particle effect from a property list and checks each value before it is used. The
 * picture and the number of shapes come first, because a burst's shape is checked against that
 * number; then the bursts are read one by one. The first fault ends the reading with a message
 * that names the key or the limit.
 */
#include "engine/effects/ParticleEffect.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/data/PropertyList.h"

namespace engine {
namespace {

constexpr int maxShapes = 64;

Malformed bad(std::string_view key) { return {fmt::format("bad value for \"{}\"", key)}; }

/// Leaves `number` at its default if there is no value, and fails on one that is out of range.
template <typename Number>
bool readNumber(const PropertyList& value, Number& number, float lowest, float highest) {
  if (!value.exists()) return true;
  // The range is checked before the cast, which cuts off fractions when the target is an integer:
  // a count of 2.7 becomes 2.
  const std::optional<float> read = value.toFloat();
  if (!read || *read < lowest || *read > highest) return false;
  number = static_cast<Number>(*read);
  return true;
}

std::optional<Colour> toColour(const PropertyList& value) {
  const std::string text = value.toText().value_or("");
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // The digits must reach the end of the text: \"#12G456\" stops at the G and is refused.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  // Each cast keeps the low byte, so \"#FF8000\" gives 255, 128 and 0.
  return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
}

Parsed<Burst> readBurst(const PropertyList& fields, int shapes) {
  if (!fields.isDictionary()) return bad("bursts");
  Burst burst;
  if (!readNumber(fields["count"], burst.count, 1, ParticleEffect::maxParticles)) return bad("count");
  if (!readNumber(fields["shape"], burst.shape, 0, static_cast<float>(shapes - 1))) return bad("shape");
  for (const auto& [key, member, lowest, highest] : burstNumbers) {
    if (!readNumber(fields[key], burst.*member, lowest, highest)) return bad(key);
  }
  if (const PropertyList& value = fields["origin"]; value.exists()) {
    const std::optional<Point> origin = value.toPoint();
    // Used as a range check: the origin must lie within the limit of zero.
    if (!origin || !fuzzyEqual(*origin, {}, BurstNumber::huge)) return bad("origin");
    burst.origin = *origin;
  }
  for (const PropertyList& value : fields["colours"].items()) {
    const std::optional<Colour> colour = toColour(value);
    if (!colour) return bad("colours");
    burst.colours.push_back(*colour);
  }
  // Emitter takes a remainder by the number of colours, so there has to be at least one.
  if (burst.colours.empty()) burst.colours.emplace_back();
  return burst;
}

}  // namespace

Parsed<ParticleEffect> ParticleEffect::parse(std::string_view xml) {
  const Parsed<PropertyList> list = PropertyList::parse(xml);
  if (!list.value) return Malformed{list.error};
  const PropertyList& fields = *list.value;

  ParticleEffect effect{.picture = fields["picture"].toText().value_or("")};
  if (effect.picture.empty()) return bad("picture");
  if (!readNumber(fields["shapes"], effect.shapes, 1, maxShapes)) return bad("shapes");
  if (!fields["bursts"].isArray()) return bad("bursts");
  int particles = 0;
  for (const PropertyList& item : fields["bursts"].items()) {
    Parsed<Burst> burst = readBurst(item, effect.shapes);
    if (!burst.value) return Malformed{burst.error};
    particles += burst.value->count;
    // Checked after each burst, so the sum stays at 4000 or less and cannot overflow. An empty
    // list of bursts is accepted.
    if (particles > maxParticles) return Malformed{"too many particles"};
    effect.bursts.push_back(std::move(*burst.value));
  }
  return effect;
}

}  // namespace engine
