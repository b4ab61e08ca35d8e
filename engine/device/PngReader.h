#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/device/Image.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Reads a PNG file from the top down, a few rows at a time. Opening it costs only its header.
class PngReader {
 public:
  explicit PngReader(const std::string& path);
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  /// Why the file cannot be read, or no further. Empty while all is well.
  const std::string& error() const { return error_; }

  /// In pixels. Both are 0 if the header could not be read.
  int width() const { return width_; }
  int height() const { return height_; }

  /// The next `count` rows, or nothing after an error.
  Image readRows(int count);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  [[noreturn]] static void fail(png_struct_def* png, const char* message);

  template <class Step>
  void attempt(const Step& step);

  void readHeader();

  std::unique_ptr<std::FILE, Closer> file_;
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string error_;
};

}  // namespace engine
