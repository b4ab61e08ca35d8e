/*
 * Builds small effect documents as text, parses them and advances the resulting emitter by hand,
 * without any drawing. The random source is fixed, so positions can be worked out on paper. Fields
 * left out take their defaults, among them a life of one second and a direction straight up, and
 * several expected numbers depend on these.
 */
#include <gtest/gtest.h>

#include "engine/effects/Emitter.h"

namespace engine {
namespace {

std::string effectOf(const std::string& bursts) {
  return "<plist><dict><key>picture</key><string>stars.png</string><key>shapes</key><integer>2</integer>"
         "<key>bursts</key><array>" +
         bursts + "</array></dict></plist>";
}

std::string burstOf(std::initializer_list<std::pair<std::string, std::string>> fields) {
  std::string xml = "<dict>";
  for (const auto& [key, value] : fields) {
    // A value that starts with a tag goes in as it is, which lets arrays through; others are
    // wrapped as strings, numbers included.
    xml += "<key>" + key + "</key>" + (value.starts_with('<') ? value : "<string>" + value + "</string>");
  }
  return xml + "</dict>";
}

/// Every particle gets half of each variance added.
Emitter emitterOf(const std::string& bursts) {
  // This constant is three quarters of the 32-bit range, which is 0.5 on a scale from -1 to 1.
  Random random([] { return 0xC0000000; });
  return {ParticleEffect::parse(effectOf(bursts)).value.value().bursts, random};
}

TEST(Particles, FanOutFallShrinkAndFade) {
  Emitter emitter =
      emitterOf(burstOf({{"count", "2"},
                         {"shape", "1"},
                         {"origin", "{10,20}"},
                         {"direction", "45"},
                         {"spread", "180"},
                         {"speed", "80"},
                         {"speedVariance", "40"},
                         {"gravity", "8"},
                         {"startSize", "30"},
                         {"endSize", "10"},
                         {"colours", "<array><string>#FF8001</string><string>#0000ff</string></array>"}}));
  // The speed is 80 plus half of 40, so 100. Two particles share the 180 degrees around 45 and
  // leave at 0 and 90 degrees. After half a second each has flown 50 and fallen 8 * 0.5 * 0.5 / 2
  // = 1, hence {60, 19} and {10, 69}. Size is halfway from 30 to 10.
  emitter.advance(0.5);
  ASSERT_EQ(emitter.particles().size(), 2U);
  const Particle right = emitter.particles()[0];
  const Particle up = emitter.particles()[1];
  EXPECT_TRUE(fuzzyEqual(right.position, {60, 19}, 0.01F));
  EXPECT_TRUE(fuzzyEqual(up.position, {10, 69}, 0.01F));
  EXPECT_EQ(right.size, 20);
  EXPECT_EQ(right.shape, 1);
  EXPECT_EQ(right.colour, (Colour{255, 128, 1}));
  EXPECT_EQ(up.colour, (Colour{0, 0, 255}));

  emitter.advance(0.49);
  EXPECT_LT(emitter.particles()[0].colour.alpha, 20);
}

TEST(Particles, DragBringsThemToRest) {
  Emitter emitter = emitterOf(burstOf({{"speed", "100"}, {"drag", "20"}}));
  for (int frame = 0; frame < 50; ++frame) emitter.advance(1.0 / 60);
  // With drag the total distance tends to speed divided by drag, 100 / 20 = 5. Fifty frames bring
  // it that close while the particle is still alive.
  EXPECT_TRUE(fuzzyEqual(emitter.particles()[0].position, {0, 5}, 0.01F));
}

TEST(Particles, AnEffectIsSpentOnlyAfterItsLastBurst) {
  Emitter emitter = emitterOf(burstOf({{"count", "3"}, {"delay", "1.5"}}) + burstOf({{"count", "5"}}));
  // The five start at once and are gone at 1.0, when the effect must not yet count as spent
  // because three more are due at 1.5. Those are still there at 2.0 and gone at 2.5.
  for (const std::size_t alive : {5U, 0U, 3U, 3U, 0U}) {
    EXPECT_FALSE(emitter.isSpent());
    emitter.advance(0.5);
    EXPECT_EQ(emitter.particles().size(), alive);
  }
  EXPECT_TRUE(emitter.isSpent());
}

TEST(Particles, AMalformedEffectNamesItsFault) {
  // Each cause must occur in the error text. Shape 2 is refused because two shapes are numbered 0
  // and 1, and the two bursts are too many only when added together.
  const std::pair<std::string, std::string> cases[] = {
      {"<plist>", "bad XML"},
      {"<plist><dict/></plist>", "picture"},
      {effectOf("<true/>"), "bursts"},
      {effectOf(burstOf({{"count", "-1"}})), "count"},
      {effectOf(burstOf({{"count", "1500"}}) + burstOf({{"count", "1500"}})), "too many"},
      {effectOf(burstOf({{"shape", "2"}})), "shape"},
      {effectOf(burstOf({{"speed", "nan"}})), "speed"},
      {effectOf(burstOf({{"origin", "{1e30,0}"}})), "origin"},
      {effectOf(burstOf({{"colours", "<array><string>#12345G</string></array>"}})), "colours"}};
  for (const auto& [xml, cause] : cases) {
    const Parsed<ParticleEffect> parsed = ParticleEffect::parse(xml);
    EXPECT_FALSE(parsed.value) << cause;
    EXPECT_NE(parsed.error.find(cause), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace engine
