// What libFuzzer drives: one reader of files, named by QUILLBY_READER, and whatever is built on its result.
// A crash is a fault, and so is a broken promise. Run it with scripts/fuzz.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "Classes/ShapeCache.h"
#include "engine/core/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/data/Settings.h"
#include "engine/data/Text.h"
#include "engine/effects/Emitter.h"
#include "engine/effects/Skeleton.h"

// The mutator in libFuzzer's own runtime. It changes the bytes in place, may grow them up to
// `capacity` and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

namespace {

using namespace engine;

// The first frame takes no time at all. The last is long enough to outlast an effect, and
// playParticles uses it a second time for that.
constexpr std::array frameLengths{0.0, 1.0 / 60, 0.1, 0.4, 1.0, 130.0};

// The abort is what makes libFuzzer keep the input as a crash, so the promise has to be printed
// before it.
void require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

bool isFinite(Point point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Unwraps what a parser returned. A refusal is a normal outcome here, but it must say why, and its
// cause goes through reportFault so that the sink set in chooseReader checks it too.
template <typename T>
std::optional<T> valueOf(Parsed<T> parsed) {
  require(parsed.value || !parsed.error.empty(), "a refusal has a cause");
  if (!parsed.value) reportFault("%s", parsed.error.c_str());
  return std::move(parsed.value);
}

void convertAll(const PropertyList& list) {
  // A value that is no number passes as zero, so only a conversion that yields infinity or NaN
  // breaks this.
  require(std::isfinite(list.toFloat().value_or(0)) && isFinite(list.toPoint().value_or(Point{})),
          "numbers are finite");
  require(!list.toInt() || list.toFloat(), "an integer is a number");
  for (const PropertyList& item : list.items()) {
    // The comparison works both ways: in a dictionary each item must be found by its key, and in
    // any other list the lookup must fail.
    require(list[item.key()].exists() == list.isDictionary(), "a dictionary finds its keys");
    convertAll(item);
  }
}

void readPropertyList(std::string_view text) {
  if (const auto list = valueOf(PropertyList::parse(text))) convertAll(*list);
}

void playParticles(std::string_view text) {
  const auto effect = valueOf(ParticleEffect::parse(text));
  if (!effect) return;
  // The seed is fixed so that an input that crashed once plays out the same way when it is run
  // again.
  Random random(Random::seeded(1));
  Emitter emitter(effect->bursts, random);
  for (const double seconds : frameLengths) {
    emitter.advance(seconds);
    for (const Particle& particle : emitter.particles()) {
      require(isFinite(particle.position) && isFinite({particle.size, particle.angle}), "a flight is finite");
      require(particle.shape >= 0 && particle.shape < effect->shapes, "a shape is in the picture");
    }
  }
  // The loop has played about 131.5 seconds and this adds 130, so an effect must be over after
  // some 261.5 seconds.
  emitter.advance(frameLengths.back());
  require(emitter.isSpent(), "an effect ends");
}

void readAtlas(std::string_view text) {
  const auto atlas = valueOf(Atlas::parse(text));
  if (!atlas) return;
  constexpr Rect picture{0, 0, 1, 1};
  for (const auto& [name, region] : atlas->regions) {
    require(picture.contains({region.x, region.y}) && picture.contains({region.maxX(), region.maxY()}),
            "a region is in the picture");
  }
}

/// The text is an atlas, a zero byte and a skeleton.
void poseSkeleton(std::string_view text) {
  const auto [atlasText, json] = splitAt(text, '\0');
  const auto atlas = valueOf(Atlas::parse(atlasText));
  // The rig refers to the atlas, so its text is not parsed at all when the atlas was refused.
  const auto rig = atlas ? valueOf(Rig::parse(json, *atlas)) : std::nullopt;
  if (!rig) return;
  Skeleton skeleton(*rig);
  for (const auto& [name, animation] : rig->animations) {
    // One skeleton plays all animations, each looped and then once, so later ones start from
    // whatever state the earlier ones left.
    for (const bool loop : {true, false}) {
      require(skeleton.addAnimation(name, loop), "an animation can be played");
      for (const double seconds : frameLengths) skeleton.advance(seconds);
    }
  }
}

void buildShapes(std::string_view text) {
  quillby::ShapeCache cache;
  cache.addShapesWithText(text, "shapes");
  // The cache has read the same text by itself. This second parse only supplies the body names,
  // and a refused text gives an empty list and no bodies.
  const PropertyList root = PropertyList::parse(text).value.value_or(PropertyList{});
  b2World world({0, 0});
  for (const PropertyList& entry : root["bodies"].items()) {
    // The second size stretches the two axes differently, which the first cannot show.
    for (const Size factors : {Size{1, 1}, Size{1.25F, 0.5F}}) {
      b2BodyDef definition;
      definition.type = b2_dynamicBody;
      b2Body* body = world.CreateBody(&definition);
      cache.addFixturesToBody(*body, entry.key(), factors);
      require(isFinite({body->GetMass(), body->GetInertia()}), "a body's mass is finite");
    }
  }
}

void readSettings(std::string_view text) {
  const auto contents = Settings::parse(text);
  if (!contents) return;
  for (const std::string& key : contents->unreadable) {
    require(!contents->values.contains(key), "a key is either read or not");
  }
}

using Reader = void (*)(std::string_view text);

Reader chooseReader() {
  const std::map<std::string_view, Reader> readers{{"plist", readPropertyList}, {"particles", playParticles},
                                                   {"atlas", readAtlas},        {"skeleton", poseSkeleton},
                                                   {"shapes", buildShapes},     {"settings", readSettings}};
  setFaultSink([](std::string_view line) {
    require(line.find_first_of("\r\n") == std::string_view::npos, "a fault is one line");
  });
  const char* name = std::getenv("QUILLBY_READER");
  // The null test comes first because a string view must not be made from a null pointer. After
  // this line `at` cannot throw.
  require(name != nullptr && readers.contains(name), "QUILLBY_READER names a reader");
  return readers.at(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Being static, the reader is chosen on the first input only, so the environment is read and the
  // sink set once per process.
  static const Reader reader = chooseReader();
  reader({data, size});
  return 0;
}

/// Most changes of bytes only break the syntax, so every other change puts an awkward number for a sound one.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
  static constexpr std::array awkward{"0",     "-1",   "0.5",        "0.16",  "1e-6",   "1e-38",
                                      "1e-45", "60",   "31999",      "99999", "-99999", "1e6",
                                      "3e38",  "1e39", "2147483648", "nan"};
  std::mt19937 random(seed);
  std::string text(data, size);
  // The search starts anywhere from 0 to `size`, and adding one avoids a division by zero on empty
  // input. It may land inside a number: from offset 1 of "125" only "25" is replaced.
  const std::size_t start = text.find_first_of("-0123456789", random() % (size + 1));
  if (start == std::string::npos || random() % 2 == 0) return LLVMFuzzerMutate(data, size, capacity);
  // In "x=12.5," the number starts at 2 and its length is 4. If it runs to the end, the
  // subtraction gives a huge length, which `replace` cuts to what is there.
  const std::size_t length = text.find_first_not_of("-0123456789.e", start) - start;
  // `copy` writes at most `capacity` bytes and returns how many, so a text that grew too long is
  // cut off.
  return text.replace(start, length, awkward[random() % awkward.size()]).copy(data, capacity);
}
