/*
 * Turns text into measurements and images through SDL_ttf. A style leads to a file, which the
 * library opens at the style's pixel size unless it still has that font open. layOut breaks the
 * text into measured lines; measure() converts their box to design units, and rasterise() paints
 * them, first in an outlined font if the rule gives a colour, then in the plain one. dropUnused()
 * closes fonts, so a font pointer must not be kept across it.
 */
#include "engine/device/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/data/Assets.h"

namespace engine {
namespace {

int pixelSize(const TextStyle& style) { return static_cast<int>(std::lround(style.size * pixelsPerUnit)); }
// A thirteenth of the letter size, rounded down: 39 pixels give 3. Text of 12 pixels would get 0
// and is raised to 1.
int outlineWidth(const TextStyle& style) { return std::max(1, pixelSize(style) / 13); }

/// A font that is cut short still opens and measures text, but has lost the shapes of its letters.
bool hasLetters(TTF_Font* font) {
  int bottom = 0;
  int top = 0;
  return TTF_GlyphMetrics(font, 'x', nullptr, nullptr, &bottom, &top, nullptr) == 0 && top > bottom;
}

struct Line {
  std::string text;
  int width = 0;
};

/// A text broken into lines and measured in pixels.
struct Paragraph {
  std::vector<Line> lines;
  int lineHeight = 0;
  int width = 0;

  int height() const { return lineHeight * static_cast<int>(lines.size()); }
};

Paragraph layOut(const std::string& text, TTF_Font* font) {
  Paragraph paragraph{.lineHeight = TTF_FontHeight(font)};
  // The bound is inclusive, so that a line break at the end opens one more, empty line: a letter
  // and a break have size 2, and give a line from 0 and an empty one from 2.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    Line line{text.substr(start, end - start)};
    TTF_SizeUTF8(font, line.text.c_str(), &line.width, nullptr);
    paragraph.width = std::max(paragraph.width, line.width);
    paragraph.lines.push_back(std::move(line));
    start = end + 1;
  }
  return paragraph;
}

void paint(const Paragraph& paragraph, TTF_Font* font, Colour colour, SDL_Surface* target, int inset) {
  int top = inset;
  for (const Line& line : paragraph.lines) {
    const Image glyphs(
        TTF_RenderUTF8_Blended(font, line.text.c_str(), {colour.red, colour.green, colour.blue, 255}));
    // Half the spare width goes to the left: a line of 40 in a paragraph of 100 starts 30 further
    // in.
    SDL_Rect place{inset + (paragraph.width - line.width) / 2, top, 0, 0};
    // An empty line yields no image, but still moves the next line down.
    if (glyphs) SDL_BlitSurface(glyphs.get(), nullptr, target, &place);
    top += paragraph.lineHeight;
  }
}

}  // namespace

/// The open fonts. Each size and each outline is a font of its own, which keeps its glyphs cached.
class Fonts::Library {
 public:
  explicit Library(const Assets& assets) : assets_(assets) { TTF_Init(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  ~Library() {
    // The fonts must close while SDL_ttf is still running; left to the map's own destructor they
    // would close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
  }

  TTF_Font* font(const TextStyle& style, int outline = 0) {
    const std::string file = fileFor(style.font);
    if (file.empty() || unreadable_.contains(file)) return nullptr;

    auto& [font, lastScene] = fonts_[{file, pixelSize(style), outline}];
    lastScene = scene_;
    if (font) return font.get();

    font.reset(TTF_OpenFont(assets_.path(file).c_str(), pixelSize(style)));
    if (font && hasLetters(font.get())) {
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
      TTF_SetFontOutline(font.get(), outline);
    } else {
      // One failure bars the file at all sizes, so it is reported once. The entry stays in the map
      // without a font until dropUnused() removes it.
      unreadable_.insert(file);
      assets_.reportMissing(file, font ? "its letters are missing" : TTF_GetError());
      font.reset();
    }
    return font.get();
  }

  void dropUnused() {
    // A font last used in scene 3 survives the call that ends scene 3 and goes with the one that
    // ends scene 4.
    std::erase_if(fonts_, [this](const auto& entry) { return entry.second.lastScene != scene_; });
    ++scene_;
  }

  std::vector<Face> faces;
  OutlineRule outlineFor;

 private:
  struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  struct Font {
    std::unique_ptr<TTF_Font, Closer> handle;
    int lastScene = 0;
  };

  std::string fileFor(const std::string& name) const {
    auto face = std::ranges::find(faces, name, &Face::name);
    if (face == faces.end()) face = std::ranges::find(faces, "", &Face::name);
    return face == faces.end() ? "" : face->file;
  }

  const Assets& assets_;
  std::map<std::tuple<std::string, int, int>, Font> fonts_;
  std::set<std::string> unreadable_;
  int scene_ = 0;
};

Fonts::Fonts(const Assets& assets) : library_(std::make_unique<Library>(assets)) {}
Fonts::~Fonts() = default;

void Fonts::setFaces(std::vector<Face> faces) { library_->faces = std::move(faces); }

void Fonts::setOutlines(OutlineRule rule) { library_->outlineFor = std::move(rule); }

void Fonts::dropUnused() { library_->dropUnused(); }

float Fonts::margin(const TextStyle& style) {
  return static_cast<float>(outlineWidth(style)) / pixelsPerUnit;
}

Size Fonts::measure(const std::string& text, const TextStyle& style) {
  TTF_Font* font = library_->font(style);
  if (font == nullptr || text.empty()) return {};
  const Paragraph paragraph = layOut(text, font);
  return {static_cast<float>(paragraph.width) / pixelsPerUnit,
          static_cast<float>(paragraph.height()) / pixelsPerUnit};
}

Image Fonts::rasterise(const std::string& text, const TextStyle& style) {
  TTF_Font* font = library_->font(style);
  if (font == nullptr || text.empty()) return nullptr;
  ++rasterisedCount_;
  const Paragraph paragraph = layOut(text, font);
  const int inset = outlineWidth(style);
  // The room for an outline is there even when the colour has none, so margin() holds either way.
  Image image = makeImage(paragraph.width + 2 * inset, paragraph.height() + 2 * inset);
  if (!image) return nullptr;

  // Clear pixels take the colour of the edge, or filtering would give the letters a dark fringe.
  const std::optional<Colour> outline =
      library_->outlineFor ? library_->outlineFor(style.colour) : std::nullopt;
  const Colour edge = outline.value_or(style.colour);
  SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, edge.red, edge.green, edge.blue, 0));

  // Asking for a second font leaves the first pointer valid, since a map does not move its
  // entries. Outlined glyphs are larger by the inset on each side, so they start at 0 and the
  // plain ones at the inset, and the two line up.
  if (TTF_Font* stroked = outline ? library_->font(style, inset) : nullptr) {
    paint(paragraph, stroked, edge, image.get(), 0);
  }
  paint(paragraph, font, style.colour, image.get(), inset);
  return image;
}

}  // namespace engine
