/*
 * Reads a rig from JSON and replaces its names with indices into flat lists. The order matters:
 * bones are read first, then slots with their attachments, then animations, each looking up names
 * that the earlier steps have recorded. Faults anywhere are thrown as exceptions, and Rig::parse
 * alone catches them and turns them into a Malformed result.
 */
#include "engine/effects/Rig.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int maxDepth = 16;
constexpr double maxMagnitude = 100000;

/// Keeps a message on one line whatever the file holds.
std::string inQuotes(const std::string& name) { return Json(name).dump(); }

/// Indices by name, for one kind of thing.
class Names {
 public:
  explicit Names(const char* kind) : kind_(kind) {}

  void add(const std::string& name, std::size_t index) {
    // emplace leaves an existing entry alone and reports it, which is how a repeated name is
    // caught.
    if (!indices_.emplace(name, index).second) {
      throw std::runtime_error(fmt::format("{} {} stands twice", kind_, inQuotes(name)));
    }
  }

  std::size_t find(const std::string& name) const {
    const auto found = indices_.find(name);
    if (found == indices_.end()) throw std::runtime_error(fmt::format("no {} {}", kind_, inQuotes(name)));
    return found->second;
  }

 private:
  const char* kind_;
  std::map<std::string, std::size_t> indices_;
};

// Refers to the object without copying it, and throws if the value is of another type.
const Json::object_t& objectOf(const Json& value) { return value.get_ref<const Json::object_t&>(); }

/// A member that is an object or an array, and that counts as empty when it is left out.
template <typename Container>
const Container& optionalMember(const Json& object, const char* key) {
  // Static, because callers get a reference that must outlast the call.
  static const Container none;
  const auto found = objectOf(object).find(key);
  return found == objectOf(object).end() ? none : found->second.get_ref<const Container&>();
}

constexpr auto membersOf = optionalMember<Json::object_t>;
constexpr auto elementsOf = optionalMember<Json::array_t>;

float toFloat(const Json& value) {
  const auto number = value.get<double>();
  // Checked as a double, so that the narrowing to float stays in range.
  if (std::abs(number) > maxMagnitude) throw std::runtime_error(fmt::format("{} is too large", number));
  return static_cast<float>(number);
}

float numberOr(const Json& object, const char* key, float fallback) {
  return object.contains(key) ? toFloat(object.at(key)) : fallback;
}

Point readOffset(const Json& object) { return {numberOr(object, "x", 0), numberOr(object, "y", 0)}; }
// Scales are factors, so an axis that is left out counts as 1 and not 0.
Point readFactors(const Json& object) { return {numberOr(object, "x", 1), numberOr(object, "y", 1)}; }
float readAngle(const Json& object) { return numberOr(object, "angle", 0); }

Rig::Placement readPlacement(const Json& object) {
  return {.position = readOffset(object),
          .rotation = numberOr(object, "rotation", 0),
          .scale = {numberOr(object, "scaleX", 1), numberOr(object, "scaleY", 1)}};
}

// There are three outcomes: no \"curve\" gives the default one, \"stepped\" gives none at all, and
// otherwise the first four elements are read. A shorter array or a value of another type throws.
std::optional<Curve> readCurve(const Json& key) {
  if (!key.contains("curve")) return Curve{};
  const Json& curve = key.at("curve");
  if (curve == "stepped") return std::nullopt;
  return Curve{toFloat(curve.at(0)), toFloat(curve.at(1)), toFloat(curve.at(2)), toFloat(curve.at(3))};
}

/// Reads one of a track's timelines, and stretches `duration` to hold it.
template <typename ReadValue>
auto readTimeline(const Json& track, const char* name, double& duration, ReadValue readValue) {
  // The type of the values follows from what readValue returns, so one function serves angles,
  // points and attachment choices.
  Timeline<decltype(readValue(track))> timeline;
  double latest = 0;
  for (const Json& key : elementsOf(track, name)) {
    const double time = toFloat(key.at("time"));
    // Equal times pass. As latest starts at 0, a negative first time is refused too.
    if (time < latest) throw std::runtime_error("keys are out of order");
    latest = time;
    timeline.push_back({time, readValue(key), readCurve(key)});
  }
  duration = std::max(duration, latest);
  return timeline;
}

/// Turns the file's names into indices. Throws on the first fault, as the JSON library does.
class RigReader {
 public:
  explicit RigReader(const Atlas& atlas) : atlas_(atlas) {}

  // Can be called only on a temporary, because it moves the finished rig out and leaves the reader
  // of no further use.
  Rig read(const Json& root) && {
    for (const Json& bone : elementsOf(root, "bones")) readBone(bone);
    if (rig_.bones.empty()) throw std::runtime_error("no bones");
    // The default skin is looked up inside the loop, so a rig without slots needs no skins.
    for (const Json& slot : elementsOf(root, "slots")) readSlot(slot, root.at("skins").at("default"));
    for (const auto& [name, animation] : membersOf(root, "animations")) {
      rig_.animations[name] = readAnimation(animation);
    }
    return std::move(rig_);
  }

 private:
  void readBone(const Json& object) {
    Rig::Bone bone{.setup = readPlacement(object)};
    // The parent is looked up before the bone adds its own name. A bone therefore cannot be its
    // own parent, and a parent stands earlier in the list than its children, which rules out
    // cycles.
    if (object.contains("parent")) bone.parent = bones_.find(object.at("parent"));
    bones_.add(object.at("name"), rig_.bones.size());
    rig_.bones.push_back(bone);
  }

  void readSlot(const Json& object, const Json& skin) {
    const std::string name = object.at("name");
    const std::size_t slot = rig_.slots.size();
    slots_.add(name, slot);
    // Each slot has its own set of names, at the same index as the slot, so two slots may use the
    // same attachment name.
    attachmentsBySlot_.emplace_back("attachment");
    for (const auto& [region, attachment] : membersOf(skin, name.c_str())) {
      // The index counts through the attachments of all slots: if the first slot has 3, the second
      // slot's first one is number 3.
      attachmentsBySlot_[slot].add(region, rig_.attachments.size());
      rig_.attachments.push_back(readAttachment(region, attachment));
    }
    // Comes after the loop, because the slot's first choice is looked up among the attachments
    // just added.
    rig_.slots.push_back({bones_.find(object.at("bone")), readChoice(object, "attachment", slot)});
  }

  Rig::Attachment readAttachment(const std::string& region, const Json& object) const {
    // An attachment's name is also the name of its region in the atlas.
    const auto found = atlas_.regions.find(region);
    if (found == atlas_.regions.end()) throw std::runtime_error("the atlas lacks " + inQuotes(region));
    return {
        readPlacement(object), {toFloat(object.at("width")), toFloat(object.at("height"))}, found->second};
  }

  Rig::Choice readChoice(const Json& object, const char* key, std::size_t slot) const {
    // Left out or null means that the slot shows nothing; a name that the slot does not know
    // throws.
    if (!object.contains(key) || object.at(key).is_null()) return std::nullopt;
    return attachmentsBySlot_[slot].find(object.at(key));
  }

  Rig::Animation readAnimation(const Json& object) const {
    Rig::Animation animation;
    // Shared by all the timelines below, so it ends as the time of the latest key in the
    // animation.
    double& duration = animation.duration;
    for (const auto& [name, track] : membersOf(object, "bones")) {
      animation.bones.push_back({.bone = bones_.find(name),
                                 .rotate = readTimeline(track, "rotate", duration, readAngle),
                                 .translate = readTimeline(track, "translate", duration, readOffset),
                                 .scale = readTimeline(track, "scale", duration, readFactors)});
    }
    for (const auto& [name, track] : membersOf(object, "slots")) {
      const std::size_t slot = slots_.find(name);
      const auto readName = [&](const Json& key) { return readChoice(key, "name", slot); };
      animation.slots.push_back({slot, readTimeline(track, "attachment", duration, readName)});
    }
    return animation;
  }

  const Atlas& atlas_;
  Rig rig_;
  Names bones_{"bone"};
  Names slots_{"slot"};
  std::vector<Names> attachmentsBySlot_;
};

bool limitDepth(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
  // Throwing from the parser's callback stops the reading at once, before deeper values are built.
  // Returning true keeps the value.
  if (depth > maxDepth) throw std::runtime_error("values are nested too deeply");
  return true;
}

}  // namespace

// The parse error has to be caught before std::exception, its base, or the byte position would not
// be reported. The second handler takes wrong types, absent keys and the reader's own faults.
Parsed<Rig> Rig::parse(std::string_view json, const Atlas& atlas) {
  try {
    return RigReader(atlas).read(Json::parse(json, limitDepth));
  } catch (const Json::parse_error& fault) {
    return Malformed{fmt::format("bad JSON at byte {}", fault.byte)};
  } catch (const std::exception& fault) {
    return Malformed{fault.what()};
  }
}

}  // namespace engine
