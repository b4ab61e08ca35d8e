/*
 * Turns icons from a JSON package into drawings. `iconBody` cuts one icon's SVG elements out of
 * the package text, `withColours` can rewrite the colours in them, and `fromBody` hands them to
 * `svg`, then trims the result and fits it to a square. `svg` parses at once but renders only when
 * the drawing is painted. Unknown names, SVG that cannot be parsed and swaps that match no colour
 * all throw.
 */
#include "art/kit/Icons.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "art/kit/Canvas.h"
#include "art/kit/Files.h"
#include "art/kit/Materials.h"

namespace art {
namespace {

// Icons are drawn on a grid of 32, but two of them reach a unit below it.
constexpr Size iconGrid{32, 33};

/// The icon's SVG elements. Parsing all of the package would take longer than drawing a sheet, so this finds
/// the one entry and parses only that. No body holds a brace.
std::string iconBody(std::string_view name) {
  // The package is read on the first call and then kept for the rest of the run.
  static const std::string package = readFile(materials::icons);
  // The line break and the two tabs tie the match to a key at that depth, so the same name inside
  // other text is passed over.
  const std::size_t key = package.find(fmt::format("\n\t\t\"{}\": {{", name));
  if (key == std::string::npos) throw std::runtime_error(fmt::format("there is no icon \"{}\"", name));
  const std::size_t start = package.find('{', key);
  const auto entry = nlohmann::json::parse(package.substr(start, package.find('}', start) + 1 - start));
  if (!entry.contains("parent")) return entry.at("body").get<std::string>();
  // An entry with a parent has its elements there, and the parent may have one in turn. The matrix
  // sends x to 32 - x, which mirrors the icon within its grid.
  const std::string body = iconBody(entry["parent"].get<std::string>());
  return entry.value("hFlip", false) ? R"svg(<g transform="matrix(-1 0 0 1 32 0)">)svg" + body + "</g>"
                                     : body;
}

Drawing fromBody(std::string_view body, float side) {
  // Trimming first makes the visible part fill the square, rather than the grid with its empty
  // margins.
  return svg(body, iconGrid).trimmed().fitted({side, side}).at({});
}

std::string toSvg(Colour colour) {
  if (colour.a == 0) return "none";
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

/// The body with each of its colours, which are written "#rgb" or "#rrggbb", passed through `change`.
std::string withColours(std::string body, const std::function<Colour(Colour)>& change) {
  for (std::size_t at = body.find("\"#"); at != std::string::npos; at = body.find("\"#", at + 1)) {
    // Counts the hex digits after the "#". Quoted values with another count, such as "#a1", are
    // left as they are.
    const std::size_t length = body.find_first_not_of("0123456789abcdefABCDEF", at + 2) - at - 2;
    if ((length != 3 && length != 6) || body[at + 2 + length] != '"') continue;
    std::string digits;
    // Three digits are doubled and six are kept: "f80" becomes "ff8800".
    for (const char digit : body.substr(at + 2, length)) digits.append(6 / length, digit);
    body.replace(at + 1, length + 1, toSvg(change(rgb(std::stoul(digits, nullptr, 16)))));
  }
  return body;
}

/// The opaque colour that covers most of the drawing.
Colour mainColour(const Drawing& drawing) {
  const Canvas canvas(drawing, 2);
  std::map<std::uint32_t, int> counts;
  // Pixels that are not opaque, such as smoothed edges, are entered with a count of 0. The map is
  // thus never empty, and any opaque colour beats them.
  for (const std::uint32_t pixel : canvas.pixels()) counts[pixel] += pixel >> 24 == 0xFF ? 1 : 0;
  return rgb(std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first);
}

float brightness(Colour colour) { return 0.3F * colour.r + 0.59F * colour.g + 0.11F * colour.b; }

/// The colour's place on the colour wheel: greys are in the middle.
Point chroma(Colour colour) { return polar(colour.r, 0) + polar(colour.g, 120) + polar(colour.b, 240); }

bool isShadeOf(Colour main, Colour colour) {
  constexpr float greyLimit = 0.15F;
  constexpr float sameHue = 0.87F;  // The cosine of 30 degrees.
  const Point a = chroma(main);
  const Point b = chroma(colour);
  const float strengthA = distance(a, {});
  const float strengthB = distance(b, {});
  // Greys have no usable hue, so a grey main colour is compared by brightness instead. White
  // details on a red icon fail the test below and keep their colour.
  if (strengthA < greyLimit)
    return strengthB < greyLimit && std::abs(brightness(colour) - brightness(main)) < 0.3F;
  return strengthB >= greyLimit && a.x * b.x + a.y * b.y > sameHue * strengthA * strengthB;
}

}  // namespace

Drawing icon(std::string_view name, float side) { return fromBody(iconBody(name), side); }

Drawing recolouredIcon(std::string_view name, float side, Colour colour) {
  const std::string body = iconBody(name);
  const Colour main = mainColour(svg(body, iconGrid));
  const auto change = [&](Colour old) {
    if (!isShadeOf(main, old)) return old;
    // A shade 0.25 brighter than the main colour gives a step of 0.4 and becomes `colour`
    // lightened by 0.4. The main colour itself gives 0 and becomes exactly `colour`.
    const float step = 1.6F * (brightness(old) - brightness(main));
    return step > 0 ? colour.lighter(std::min(step, 0.9F)) : colour.darker(std::min(-step, 0.9F));
  };
  return fromBody(withColours(body, change), side);
}

Drawing repaintedIcon(std::string_view name, float side, const std::vector<ColourSwap>& swaps) {
  std::set<std::string> used;
  const std::string body = withColours(iconBody(name), [&](Colour old) {
    used.insert(toSvg(old));
    // The comparison is exact. It works for a swap made with `rgb`, because the colours of the
    // body come from the same function.
    const auto swap = std::ranges::find(swaps, old, &ColourSwap::from);
    return swap == swaps.end() ? old : swap->to;
  });
  for (const ColourSwap& swap : swaps) {
    // `used` holds the icon's colours from before the change, so a swap that found nothing to
    // replace is reported along with the colours that do exist.
    if (used.contains(toSvg(swap.from))) continue;
    throw std::runtime_error(
        fmt::format("the icon \"{}\" has no {}, only {}", name, toSvg(swap.from), fmt::join(used, " ")));
  }
  return fromBody(body, side);
}

Drawing svg(std::string_view elements, Size size) {
  const std::string document =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.width,
                  size.height, elements);
  GError* failure = nullptr;
  RsvgHandle* parsed =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure);
  // The message is copied into the exception before `error` frees it. On success the pointer is
  // null and nothing is freed.
  if (const Owned<GError, g_error_free> error{failure}) throw std::runtime_error(error->message);

  // `std::function` needs a painter that can be copied, so the copies share one handle, and the
  // last of them releases it.
  const std::shared_ptr<RsvgHandle> handle(parsed, g_object_unref);
  return painted(Rect::around({}, size), [handle, size](Canvas& canvas) {
    // SVG has y pointing down, so the axis is turned over. The viewport is centred on the origin
    // and therefore still covers the same box.
    cairo_scale(canvas.cairo(), 1, -1);
    const RsvgRectangle viewport{-size.width / 2, -size.height / 2, size.width, size.height};
    if (rsvg_handle_render_document(handle.get(), canvas.cairo(), &viewport, nullptr) == FALSE) {
      throw std::runtime_error("cannot draw an SVG picture");
    }
  });
}

}  // namespace art
