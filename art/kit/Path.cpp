/*
 * Turns path data or drawing calls into a list of steps, and the steps into drawings. Each step
 * goes through `append`, which keeps the box and the start of the current outline up to date, so
 * copies, sums and transformed paths are made by replaying steps through it. Transforming works
 * about the centre of the box, which `around` can move without touching the outline. Filling and
 * stroking capture a copy of the path and trace it when the drawing is painted on a canvas.
 */
#include "art/kit/Path.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "art/kit/Canvas.h"

namespace art {
namespace {

/// Reads the commands and numbers of path data.
class PathData {
 public:
  explicit PathData(std::string_view data) : rest_(data) {}

  bool finished() {
    while (!rest_.empty() && (std::isspace(rest_.front()) || rest_.front() == ',')) rest_.remove_prefix(1);
    return rest_.empty();
  }

  /// The next command. More numbers repeat the last one, except that a move is followed by lines.
  char command() {
    // `finished` must have been called just before and returned false: it skips the separators and
    // proves that a character is left. In "M0 0 5 5" the second pair arrives here as a digit and
    // becomes a line. As `command_` starts as 'Z', data that begins with a number fails, as does a
    // number after a close.
    if (std::isalpha(rest_.front())) {
      command_ = rest_.front();
      rest_.remove_prefix(1);
    } else if (std::toupper(command_) == 'M') {
      command_ = command_ == 'M' ? 'L' : 'l';
    } else if (std::toupper(command_) == 'Z') {
      fail();
    }
    return command_;
  }

  float number() {
    if (finished()) fail();
    float value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) fail();
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  // The braces guarantee that x is read before y; arguments in round brackets could be read in
  // either order.
  Point point() { return {number(), number()}; }

  [[noreturn]] void fail() const {
    throw std::runtime_error("bad path data before \"" + std::string(rest_) + '"');
  }

 private:
  std::string_view rest_;
  char command_ = 'Z';
};

void hold(const Pen& pen, cairo_t* cairo) {
  cairo_set_line_width(cairo, pen.width);
  cairo_set_line_cap(cairo, pen.sharp ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, pen.sharp ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
  if (pen.dash <= 0) return;
  // Round ends reach into the gap.
  const double ends = pen.sharp ? 0 : std::min(pen.width, pen.dash);
  // With width 10, dash 22 and gap 10 the pattern is 12 on, 20 off, and the round ends add 5 at
  // both ends of each dash, which gives 22 and 10 again. `ends` is capped at the dash so that the
  // first length cannot go below zero; at zero, round dots remain.
  const double pattern[] = {pen.dash - ends, (pen.gap > 0 ? pen.gap : pen.dash) + ends};
  cairo_set_dash(cairo, pattern, 2, 0);
}

}  // namespace

Path::Path() = default;

Path::Path(std::string_view data) {
  for (PathData in(data); !in.finished();) {
    const char command = in.command();
    // Taken once per command, before any step is added, so that the control points and the end of
    // a relative curve all count from where the curve begins.
    const Point base = std::islower(command) ? here() : Point{};
    const auto point = [&] { return base + in.point(); };
    switch (std::toupper(command)) {
      case 'M':
        moveTo(point());
        break;
      case 'L':
        lineTo(point());
        break;
      case 'H':
        lineTo({base.x + in.number(), here().y});
        break;
      case 'V':
        lineTo({here().x, base.y + in.number()});
        break;
      case 'Q': {
        // Read into a variable first, because the order in which a call's arguments are evaluated
        // is not fixed.
        const Point control = point();
        quadTo(control, point());
        break;
      }
      case 'C':
        append({Verb::curve, point(), point(), point()});
        break;
      case 'Z':
        close();
        break;
      default:
        in.fail();
    }
  }
}

Point Path::here() const { return steps_.empty() ? Point{} : steps_.back().end; }

void Path::include(Point point) {
  const Rect dot{point.x, point.y};
  // The first point replaces the default box, which would otherwise pull the origin into each
  // path. This is why `append` calls `include` before it stores the step.
  box_ = steps_.empty() ? dot : united(box_, dot);
}

// The one place where steps are added. A move records where the outline starts, which `close` uses
// as its end, so a relative command after a close counts from there.
void Path::append(const Step& step) {
  if (step.verb == Verb::move) start_ = step.end;
  if (step.verb == Verb::curve) {
    // A curve may bulge beyond its end points, while its control points would make the box too
    // large. So 23 points along it are measured instead, and the end is added below.
    constexpr int samples = 24;
    for (int i = 1; i < samples; ++i) {
      const float t = static_cast<float>(i) / samples;
      const float s = 1 - t;
      include(here() * (s * s * s) + step.first * (3 * s * s * t) + step.second * (3 * s * t * t) +
              step.end * (t * t * t));
    }
  }
  include(step.end);
  steps_.push_back(step);
}

Path& Path::moveTo(Point point) {
  append({.verb = Verb::move, .end = point});
  return *this;
}

Path& Path::lineTo(Point point) {
  // A first line becomes a move, so that `append` also sets `start_` for a later `close`.
  append({.verb = steps_.empty() ? Verb::move : Verb::line, .end = point});
  return *this;
}

Path& Path::quadTo(Point control, Point end) {
  // The cubic that matches a quadratic has its control points two thirds of the way from each end
  // to the quadratic's control point.
  return curveTo((here() + control * 2) / 3, (end + control * 2) / 3, end);
}

Path& Path::curveTo(Point first, Point second, Point end) {
  append({Verb::curve, first, second, end});
  return *this;
}

Path& Path::arcAround(Point centre, float radius, float fromDegrees, float toDegrees) {
  // One cubic curve follows up to a quarter of a circle closely.
  const int pieces = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90));
  // Starts an empty path, or joins the arc to what is already there with a straight line; rounded
  // rectangles and sectors get their straight sides this way.
  lineTo(centre + polar(radius, fromDegrees));
  for (int i = 0; i < pieces; ++i) {
    const float sweep = (toDegrees - fromDegrees) / static_cast<float>(pieces);
    // The usual handle length for a circular arc: about 0.552 of the radius for a quarter. An
    // anticlockwise sweep is negative and so is its handle, which turns the tangents below round
    // as well.
    const float handle = radius * 4 / 3 * static_cast<float>(std::tan(engine::radians(sweep) / 4));
    const float from = fromDegrees + sweep * static_cast<float>(i);
    const Point end = centre + polar(radius, from + sweep);
    curveTo(here() + polar(handle, from + 90), end - polar(handle, from + sweep + 90), end);
  }
  return *this;
}

Path& Path::close() {
  append({.verb = Verb::close, .end = start_});
  return *this;
}

Path Path::operator+(const Path& other) const {
  Path both = *this;
  // Replaying makes the box hold the other outline's points. A box that `around` has widened
  // survives on the left operand but not on the right one.
  for (const Step& step : other.steps_) both.append(step);
  return both;
}

Path Path::at(Point point) const { return moved(point - centre()); }
Path Path::moved(Point offset) const { return transformed(Transform::moving(offset)); }
Path Path::scaled(float factor) const { return scaled(factor, factor); }
Path Path::scaled(float x, float y) const { return transformed(Transform::scaling(x, y, centre())); }
Path Path::rotated(float degrees) const { return transformed(Transform::turning(degrees, centre())); }
Path Path::mirrored() const { return scaled(-1, 1); }
Path Path::flipped() const { return scaled(1, -1); }

Path Path::around(Point point) const {
  Path result = *this;
  result.box_ = balanced(box_, point);
  return result;
}

// The box is measured afresh from the mapped steps, as mapping the old box would leave it too
// large after a turn. The last step then puts its centre where the old centre went, so that
// repeated turns keep the same pivot.
Path Path::transformed(const Transform& transform) const {
  Path result;
  for (const auto& [verb, first, second, end] : steps_) {
    result.append({verb, transform(first), transform(second), transform(end)});
  }
  return result.around(transform(centre()));
}

Drawing Path::fill(const Paint& paint) const {
  if (steps_.empty()) return {};
  return painted(box_, [path = *this, paint](Canvas& canvas) {
    canvas.trace(path);
    canvas.use(paint, path.box_);
    cairo_fill(canvas.cairo());
  });
}

Drawing Path::fill(const Paint& paint, Colour line, float lineWidth) const {
  return fill(paint) + stroke(line, lineWidth);
}

Drawing Path::stroke(const Paint& paint, float width) const { return stroke(paint, Pen{.width = width}); }

Drawing Path::stroke(const Paint& paint, const Pen& pen) const {
  if (steps_.empty()) return {};
  // Half of the line lies outside the outline, so the box has to grow by that much.
  const Rect box = grown(box_, pen.width / 2);
  return painted(box, [path = *this, paint, pen, box](Canvas& canvas) {
    canvas.trace(path);
    canvas.use(paint, box);
    hold(pen, canvas.cairo());
    cairo_stroke(canvas.cairo());
  });
}

Drawing Path::dashed(const Paint& paint, float width) const {
  return stroke(paint, Pen{.width = width, .dash = width * 3.5F, .gap = width * 2});
}

}  // namespace art
