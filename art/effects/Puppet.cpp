/*
 * Turns a puppet into a skeleton in JSON and an atlas with its page. writePuppet() writes bones,
 * slots, skins and animations, and writeAtlas() then packs the pictures. Both rely on picturesOf()
 * for which pictures are used and on regionOf() for their boxes, so the skeleton's attachments
 * match the atlas's regions in name and proportion. The skeleton is in the puppet's units, the
 * atlas in pixels. Animations are stored as departures from the setup, not as absolute positions.
 */
#include "art/effects/Puppet.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace art {
namespace {

using Json = nlohmann::json;

constexpr float pageWidth = 512;
/// Clear space round each picture, so that its edge is smooth at any angle and no neighbour bleeds in.
constexpr float margin = 2;

/// A picture's box with its margin, in whole units so that it falls on whole pixels of the page.
Rect regionOf(const Drawing& picture) {
  const Rect box = grown(picture.box(), margin);
  // Rounding up keeps the centre, so a width of 34.2 becomes 35 with the picture still in the
  // middle. writeAtlas() places pictures by their centres and depends on this.
  return Rect::around(box.centre(), {std::ceil(box.width), std::ceil(box.height)});
}

std::set<std::string> picturesOf(const Puppet& puppet, const Puppet::Slot& slot) {
  std::set<std::string> names{slot.picture};
  for (const auto& [name, animation] : puppet.animations) {
    for (const Puppet::Cue& cue : animation.cues) {
      if (cue.slot == slot.name) names.insert(cue.picture);
    }
  }
  // An empty name means that the slot shows nothing, and there is no picture to look up for it.
  names.erase("");
  return names;
}

/// Packs the pictures that the puppet uses onto shelves, tallest first.
void writeAtlas(const Sheet& sheet, const std::string& name, const Puppet& puppet) {
  std::set<std::string> used;
  for (const Puppet::Slot& slot : puppet.slots) used.merge(picturesOf(puppet, slot));
  std::vector<std::string> order(used.begin(), used.end());
  // Pictures of equal height stay in the set's alphabetical order, so the same puppet gives the
  // same page.
  std::ranges::stable_sort(order, std::greater{},
                           [&](const std::string& each) { return puppet.pictures.at(each).size().height; });

  Drawing page;
  std::string regions;
  Point corner;
  float pageHeight = 0;
  for (const std::string& region : order) {
    const Drawing& picture = puppet.pictures.at(region);
    const Size size = regionOf(picture).size();
    // A region that would cross the right edge starts a new shelf below everything placed so far.
    // No region may be wider than the page.
    if (corner.x + size.width > pageWidth) corner = {0, pageHeight};
    // The atlas counts y down from the top, while drawings have y upwards, hence the minus signs.
    // A region of 40 by 30 at corner 100, 50 has its centre at 120, -65.
    page += picture.at({corner.x + size.width / 2, -corner.y - size.height / 2});
    regions += fmt::format("{}\n  xy: {:g}, {:g}\n  size: {:g}, {:g}\n", region, corner.x * pixelsPerUnit,
                           corner.y * pixelsPerUnit, size.width * pixelsPerUnit, size.height * pixelsPerUnit);
    corner.x += size.width;
    pageHeight = std::max(pageHeight, corner.y + size.height);
  }
  sheet.picture(name + ".png", page.cropped({0, -pageHeight, pageWidth, pageHeight}));
  sheet.file(name + ".atlas", fmt::format("{}.png\nsize: {:g}, {:g}\n{}", name, pageWidth * pixelsPerUnit,
                                          pageHeight * pixelsPerUnit, regions));
}

Json nameOrNull(const std::string& name) { return name.empty() ? Json() : Json(name); }

Json bonesOf(const Stance& setup, float scale) {
  // The root carries the scale for the whole puppet, so joints keep their own units. A joint
  // without another parent must name "root".
  Json bones = Json::array({{{"name", "root"}, {"scaleX", scale}, {"scaleY", scale}}});
  for (const Joint& joint : setup) {
    bones.push_back({{"name", joint.name},
                     {"parent", joint.parent},
                     {"x", joint.position.x},
                     {"y", joint.position.y},
                     {"rotation", joint.rotation},
                     {"scaleX", joint.scale.x},
                     {"scaleY", joint.scale.y}});
  }
  return bones;
}

/// For each kind of timeline, how far `joint` is from its setup.
Json departure(const Joint& joint, const Joint& setup) {
  const Point offset = joint.position - setup.position;
  // Angles and positions are differences, but scale is a ratio, so the setup's scale must not be
  // zero. From 0.5 to 1 gives 2.
  return {{"rotate", {{"angle", joint.rotation - setup.rotation}}},
          {"translate", {{"x", offset.x}, {"y", offset.y}}},
          {"scale", {{"x", joint.scale.x / setup.scale.x}, {"y", joint.scale.y / setup.scale.y}}}};
}

/// Adds to `tracks` those timelines of one bone that ever leave its setup.
void addTimelines(Json& tracks, const Puppet::Animation& animation, std::size_t bone, const Joint& setup) {
  const Json still = departure(setup, setup);
  for (const auto& [kind, rest] : still.items()) {
    Json keys;
    bool moves = false;
    for (const auto& [time, stance] : animation.stances) {
      // Joints are matched by index, so a stance must have the setup's length and order.
      Json key = departure(stance[bone], setup)[kind];
      // Compared before time and curve are added, since with them the key would differ from the
      // rest even when the bone is still.
      moves = moves || key != rest;
      key["time"] = time;
      key["curve"] = {0.4, 0, 0.6, 1};
      keys.push_back(key);
    }
    if (moves) tracks[setup.name][kind] = keys;
  }
}

Json animationOf(Puppet::Animation animation, const Stance& setup) {
  // Both start as empty objects, so they are written as such even if nothing moves or changes.
  Json json = {{"bones", Json::object()}, {"slots", Json::object()}};
  for (std::size_t i = 0; i < setup.size(); ++i) addTimelines(json["bones"], animation, i, setup[i]);
  // Sorts the function's own copy. Cues at the same time keep the order in which they were given.
  std::ranges::stable_sort(animation.cues, {}, &Puppet::Cue::time);
  for (const auto& [time, slot, picture] : animation.cues) {
    json["slots"][slot]["attachment"].push_back({{"time", time}, {"name", nameOrNull(picture)}});
  }
  return json;
}

}  // namespace

void writePuppet(const Sheet& sheet, const std::string& name, const Puppet& puppet, float scale) {
  Json json = {{"bones", bonesOf(puppet.setup, scale)}};
  for (const Puppet::Slot& slot : puppet.slots) {
    json["slots"].push_back(
        {{"name", slot.name}, {"bone", slot.bone}, {"attachment", nameOrNull(slot.picture)}});
    for (const std::string& picture : picturesOf(puppet, slot)) {
      const Rect box = regionOf(puppet.pictures.at(picture));
      // The region's centre relative to the joint. The page loses where the joint was, and this
      // offset puts the picture back on its bone.
      json["skins"]["default"][slot.name][picture] = {
          {"x", box.centre().x}, {"y", box.centre().y}, {"width", box.width}, {"height", box.height}};
    }
  }
  for (const auto& [title, animation] : puppet.animations) {
    json["animations"][title] = animationOf(animation, puppet.setup);
  }
  sheet.file(name + ".json", json.dump());
  writeAtlas(sheet, name, puppet);
}

}  // namespace art
