// The fireworks for a solved level, and the stars for a piece that lands in its place.
#include <fmt/core.h>

#include "art/kit/Kit.h"
#include "engine/effects/ParticleEffect.h"

namespace art {
namespace {

using engine::Burst;

constexpr const char* pictureName = "Particle_Shapes.png";
// The values are positions in the list in shapes() and are written to the effect as numbers, so
// the two must keep the same order.
enum Shape { starShape, dotShape, sparkleShape, ribbonShape };

/// White, to be tinted, with a darker rim that keeps a pale particle clear of a cream card.
std::vector<Drawing> shapes() {
  std::vector<Drawing> cells;
  for (const Path& shape : {star(19), circle(18), star(20, 4, 0.36F), rectangle({34, 18}, 4)}) {
    // The rim's stroke reaches 3 units outside the outline and the white's own border covers half
    // a unit of that, so 2.5 stay visible. Centring the shapes in equal cells lets a cell be found
    // by its number alone.
    cells.push_back((shape.stroke(rgb(0xC4B4B4), 6) + shape.fill(palette::white, palette::white, 1))
                        .around({})
                        .sized({48, 48}));
  }
  return cells;
}

std::vector<engine::Colour> tints(std::initializer_list<Colour> colours) {
  // Channels must lie between 0 and 1 to fit a byte. They are rounded, not cut off, so 0.5 gives
  // 127.5 and then 128. Alpha is dropped.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
  std::vector<engine::Colour> bytes;
  for (const Colour colour : colours) bytes.push_back({byte(colour.r), byte(colour.g), byte(colour.b)});
  return bytes;
}

// The value goes in unescaped, which is what lets ready-made elements be passed as the content of
// an array. Plain text must therefore be valid XML already.
std::string entry(const char* key, const char* element, const auto& value) {
  return fmt::format("<key>{0}</key><{1}>{2}</{1}>\n", key, element, value);
}

std::string dictionaryOf(const Burst& burst) {
  std::string colours;
  for (const engine::Colour colour : burst.colours) {
    colours += fmt::format("<string>#{:02X}{:02X}{:02X}</string>", colour.red, colour.green, colour.blue);
  }
  // Doubled braces are how fmt writes a literal brace, so the origin comes out as {x,y}.
  std::string xml = entry("count", "integer", burst.count) + entry("shape", "integer", burst.shape) +
                    entry("colours", "array", colours) +
                    entry("origin", "string", fmt::format("{{{},{}}}", burst.origin.x, burst.origin.y));
  // The other numbers come from a table of keys and member pointers, so a number of Burst reaches
  // the file only if it is listed there.
  for (const engine::BurstNumber& number : engine::burstNumbers) {
    xml += entry(number.key, "real", burst.*number.member);
  }
  return "<dict>\n" + xml + "</dict>\n";
}

std::string effectOf(const std::vector<Burst>& bursts) {
  std::string items;
  for (const Burst& burst : bursts) items += dictionaryOf(burst);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" +
         entry("picture", "string", pictureName) + entry("shapes", "integer", shapes().size()) +
         entry("bursts", "array", items) + "</dict></plist>\n";
}

struct Shell {
  Point centre;
  float delay;
  float radius;
  Colour tips;
  Colour trails;
};

/// Rays of shrinking dots with a star at each tip, round a heart of sparkles.
void addShell(std::vector<Burst>& bursts, const Shell& shell) {
  // With a drag that takes off speed in proportion to the speed, a particle travels its first
  // speed divided by the drag. Multiplying the radius by the drag thus makes the stars stop at the
  // radius, gravity aside: 230 * 4.5 gives 1035.
  constexpr float drag = 4.5F;
  // Made first because the other bursts are copies of it with changes. Fields left out keep the
  // defaults of Burst, and those given must follow its order of declaration.
  const Burst tips{.count = 12,
                   .shape = starShape,
                   .colours = tints({shell.tips}),
                   .origin = shell.centre,
                   .delay = shell.delay,
                   .lifetime = 1.05F,
                   .lifetimeVariance = 0.1F,
                   .speed = shell.radius * drag,
                   .drag = drag,
                   .gravity = 90,
                   .startSize = shell.radius * 0.32F,
                   .endSize = shell.radius * 0.2F,
                   .spin = 300};
  // The dots get 52, 66 and 81 per cent of the stars' speed, and so of their reach. The inner ones
  // are smaller and go out sooner, after 0.65 against 0.96 for the outermost, and the colour
  // shifts from the trails' towards the tips' on the way out.
  for (const float share : {0.52F, 0.66F, 0.81F}) {
    Burst trail = tips;
    trail.shape = dotShape;
    trail.colours = tints({shell.trails.mixed(shell.tips, share - 0.52F)});
    trail.speed *= share;
    trail.lifetime *= share + 0.1F;
    trail.startSize *= share * 0.65F;
    trail.endSize *= share * 0.4F;
    bursts.push_back(trail);
  }
  Burst heart = tips;
  heart.count = 6;
  heart.shape = sparkleShape;
  heart.colours = tints({palette::white});
  // Keeps the sparkles within about 0.3 of the radius, inside the innermost dots.
  heart.speed *= 0.3F;
  heart.lifetime = 0.6F;
  heart.endSize = 4;
  bursts.push_back(heart);
  bursts.push_back(tips);
}

std::vector<Burst> fireworks() {
  using namespace palette;  // NOLINT(google-build-using-namespace)
  constexpr Colour grape = rgb(0xC77DFF);
  constexpr Colour lime = rgb(0x7BEA5A);
  constexpr Colour rose = rgb(0xFF5C9E);
  std::vector<Burst> bursts;
  for (const float side : {-1.0F, 1.0F}) {
    // The directions are 116 on the right and 64 on the left, so both jets of ribbons lean in
    // towards the middle.
    bursts.push_back({.count = 26,
                      .shape = ribbonShape,
                      .colours = tints({yellow, rose, lime, orange, grape}),
                      .origin = {side * 540, -400},
                      .lifetime = 1.75F,
                      .lifetimeVariance = 0.2F,
                      .direction = 90 + side * 26,
                      .spread = 46,
                      .speed = 1750,
                      .speedVariance = 750,
                      .drag = 2.4F,
                      .gravity = 260,
                      .startSize = 30,
                      .endSize = 24,
                      .spin = 600});
  }
  // A shell adds five bursts with 54 particles, so these six and the ribbons make 32 bursts and
  // 376 particles. The last stars go out at about 0.85 + 1.05 = 1.9.
  for (const Shell& shell :
       {Shell{{0, 60}, 0, 230, yellow, orange}, Shell{{-330, 150}, 0.25F, 165, rose, grape},
        Shell{{330, 130}, 0.42F, 175, lime, yellow}, Shell{{-220, -110}, 0.62F, 150, orange, red},
        Shell{{240, -100}, 0.75F, 150, grape, rose}, Shell{{0, 160}, 0.85F, 185, rose, yellow}}) {
    addShell(bursts, shell);
  }
  return bursts;
}

// Two bursts that share the default origin and delay. By the reckoning in addShell() the sparkles
// travel about 55 and the stars about 87, so the stars form the outer ring.
std::vector<Burst> pinkStars() {
  constexpr Colour hotPink = rgb(0xFF4F9A);
  return {{.count = 10,
           .shape = sparkleShape,
           .colours = tints({palette::pink.lighter(), palette::pink}),
           .lifetime = 0.5F,
           .lifetimeVariance = 0.1F,
           .direction = 108,
           .speed = 330,
           .speedVariance = 110,
           .drag = 6,
           .startSize = 24,
           .endSize = 10,
           .spin = 200},
          {.count = 10,
           .shape = starShape,
           .colours = tints({hotPink, palette::pink}),
           .lifetime = 0.65F,
           .lifetimeVariance = 0.1F,
           .speed = 520,
           .speedVariance = 70,
           .drag = 6,
           .gravity = 80,
           .startSize = 38,
           .endSize = 18,
           .spin = 360}};
}

void draw(Sheet& sheet) {
  sheet.picture(pictureName, row(shapes(), 0));
  sheet.file("Z_grapeFireworks.plist", effectOf(fireworks()));
  sheet.file("Pink_Star_Explosion_Particle.plist", effectOf(pinkStars()));
}

// Nothing here calls draw() directly; it is handed over when this object is constructed at program
// start.
const Registration registration{draw};

}  // namespace
}  // namespace art
