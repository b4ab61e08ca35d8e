#include "engine/device/PngReader.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <system_error>

namespace engine {

/// libpng leaves a step that fails by a long jump, so a step must own nothing.
template <class Step>
void PngReader::attempt(const Step& step) {
  if (!error_.empty()) return;
  if (setjmp(png_jmpbuf(png_)) == 0) step();
}

void PngReader::fail(png_struct_def* png, const char* message) {
  static_cast<PngReader*>(png_get_error_ptr(png))->error_ = message;
  png_longjmp(png, 1);
}

PngReader::PngReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
  if (file_) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_struct*, const char*) {});
    info_ = png_create_info_struct(png_);
  }
  if (info_ == nullptr) error_ = std::generic_category().message(errno);
  attempt([this] { readHeader(); });
}

PngReader::~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

void PngReader::readHeader() {
  constexpr png_uint_32 largestSide = 8192;
  png_set_user_limits(png_, largestSide, largestSide);
  // Each chunk has a checksum of its own. The second one, over the pixels, takes longer than unpacking them.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_init_io(png_, file_.get());
  png_read_info(png_, info_);
  if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) png_error(png_, "it is interlaced");

  // Whatever the file holds comes out in the layout of an Image.
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
  width_ = static_cast<int>(png_get_image_width(png_, info_));
  height_ = static_cast<int>(png_get_image_height(png_, info_));
}

Image PngReader::readRows(int count) {
  Image rows = makeImage(width_, count);
  if (!rows) error_ = "out of memory";
  attempt([&] {
    auto* row = static_cast<png_byte*>(rows->pixels);
    for (int done = 0; done < count; ++done, row += rows->pitch) png_read_row(png_, row, nullptr);
  });
  return error_.empty() ? std::move(rows) : nullptr;
}

}  // namespace engine
