/*
 * Turns words into vector outlines and coloured drawings. `lettering` selects the bundled fonts
 * once, lets Pango lay the words out on a scratch cairo surface, copies the glyph outlines into a
 * Path, then centres, scales and flips them. The `text` overloads fill that Path and may put a
 * stroke behind it. Layout happens at `settingSize`, so lengths given in final units must be
 * converted on the way in and the outlines on the way out.
 */
#include "art/kit/Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>
#include <stdexcept>
#include <string>

#include "art/kit/Canvas.h"
#include "art/kit/Materials.h"

namespace art {
namespace {

// Text is set at one large size and then scaled, so that no rounding to pixels shows in its spacing.
constexpr float settingSize = 256;
// 179.2 at the setting size, which becomes 28 in text of size 40.
constexpr float capitalHeight = 0.7F * settingSize;

/// Hides the machine's fonts and font settings, so that the pictures are the same everywhere.
void useOwnFontsOnly() {
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  for (const char* file : {materials::fredokaMedium, materials::fredokaSemiBold, materials::fredokaBold,
                           materials::dejaVuBold}) {
    if (FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file)) == FcFalse) {
      throw std::runtime_error(std::string("cannot load the font ") + file);
    }
  }
  // Fontconfig holds its own reference to the current configuration, so it outlives `config`,
  // which is released on return.
  FcConfigSetCurrent(config.get());
}

PangoWeight toPango(Weight weight) {
  if (weight == Weight::medium) return PANGO_WEIGHT_MEDIUM;
  return weight == Weight::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_SEMIBOLD;
}

PangoAlignment toPango(Align align) {
  if (align == Align::left) return PANGO_ALIGN_LEFT;
  return align == Align::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

void applyStyle(PangoLayout* layout, const TextStyle& style) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  // Hinting would bend the outlines towards a pixel grid that means nothing once they are scaled.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options.get());

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), "Fredoka");
  pango_font_description_set_weight(font.get(), toPango(style.weight));
  // An absolute size is in device units, not points, so the screen resolution has no say in it.
  pango_font_description_set_absolute_size(font.get(), settingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
  pango_layout_set_alignment(layout, toPango(style.align));
  // `wrap` is in final units and the layout is not, so it is enlarged by the inverse of the final
  // scale: a wrap of 200 at size 40 becomes 200 * 256 / 40 = 1280. Without a width, Pango breaks
  // lines only at line ends in the text.
  if (style.wrap > 0)
    pango_layout_set_width(layout, pango_units_from_double(style.wrap * settingSize / style.size));
}

/// Half way between the top of the first line's capitals and the last line's baseline, measured downwards.
float opticalMiddle(PangoLayout* layout) {
  const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout));
  while (pango_layout_iter_at_last_line(line.get()) == FALSE) pango_layout_iter_next_line(line.get());
  // Both baselines are measured from the top of the layout. Adding them, taking off one capital
  // height and halving gives the middle: a single line with its baseline at 250 yields (250 + 250
  // - 179.2) / 2 = 160.4, half a capital above that baseline.
  const int baselines = pango_layout_get_baseline(layout) + pango_layout_iter_get_baseline(line.get());
  return (static_cast<float>(pango_units_to_double(baselines)) - capitalHeight) / 2;
}

Path currentPath(cairo_t* cairo) {
  const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path(cairo));
  Path path;
  // Each element is a header followed by its points, and the header's length counts itself too.
  // Adding it therefore lands on the next header, and points are numbered from 1.
  for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
    const auto point = [&](int n) {
      return Point{static_cast<float>(traced->data[i + n].point.x),
                   static_cast<float>(traced->data[i + n].point.y)};
    };
    const cairo_path_data_type_t type = traced->data[i].header.type;
    // A closing move draws nothing, but would stretch the box.
    const bool last = i + traced->data[i].header.length == traced->num_data;
    if (type == CAIRO_PATH_MOVE_TO && !last) path.moveTo(point(1));
    if (type == CAIRO_PATH_LINE_TO) path.lineTo(point(1));
    if (type == CAIRO_PATH_CURVE_TO) path.curveTo(point(1), point(2), point(3));
    if (type == CAIRO_PATH_CLOSE_PATH) path.close();
  }
  return path;
}

}  // namespace

Path lettering(std::string_view words, const TextStyle& style) {
  static std::once_flag fontsChosen;
  // Must come before the layout is created, or Pango could pick from the machine's fonts. If
  // loading throws, the flag stays unset and the next call tries again.
  std::call_once(fontsChosen, useOwnFontsOnly);

  // The surface has no bounds, because cairo leaves out the letters that lie far outside them.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Owned<cairo_t, cairo_destroy> scratch(cairo_create(surface.get()));
  const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(scratch.get()));
  applyStyle(layout.get(), style);
  pango_layout_set_text(layout.get(), words.data(), static_cast<int>(words.size()));
  // Pango would otherwise draw a placeholder box for a missing character, and it would end up in
  // the picture.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error("the fonts lack a character of \"" + std::string(words) + '"');
  }
  pango_cairo_layout_path(scratch.get(), layout.get());

  const Path letters = currentPath(scratch.get());
  const Point middle{letters.centre().x, opticalMiddle(layout.get())};
  const float scale = style.size / settingSize;
  // Cairo's y runs downwards and the kit's upwards, hence the negative vertical scale. Across, the
  // centre is that of the outlines; in height it is the optical middle, so a descender does not
  // shift the words.
  return letters.around(middle).scaled(scale, -scale).at({});
}

Drawing text(std::string_view words, const TextStyle& style) {
  const Path letters = lettering(words, style);
  Drawing face = letters.fill(style.colour);
  // A fully transparent outline means none. Otherwise the stroke, 6.4 wide at size 40, goes
  // beneath the face, which covers whatever part of it falls inside the letters.
  if (style.outline.a == 0) return face;
  return letters.stroke(style.outline, 2 + style.size * 0.11F) + face;
}

Drawing text(std::string_view words, float size, Colour colour) {
  return text(words, TextStyle{.size = size, .colour = colour});
}

Drawing outlinedText(std::string_view words, float size, Colour colour) {
  return text(words, TextStyle{.size = size, .colour = colour, .outline = palette::ink});
}

}  // namespace art
