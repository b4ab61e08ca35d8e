#include "art/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace art {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

constexpr int kilobitsPerSecond = 96;

int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
  return result;
}

Encoder makeEncoder() {
  Encoder encoder(lame_init(), lame_close);
  if (!encoder) throw std::runtime_error("the MP3 encoder did not start");
  lame_set_num_channels(encoder.get(), 1);
  lame_set_in_samplerate(encoder.get(), sampleRate);
  lame_set_out_samplerate(encoder.get(), sampleRate);
  lame_set_brate(encoder.get(), kilobitsPerSecond);
  checked(lame_init_params(encoder.get()));
  return encoder;
}

}  // namespace

std::string encodeMp3(const Track& track) {
  // Each new encoder rewrites tables that all encoders share.
  static std::mutex sharedTables;
  const std::scoped_lock lock(sharedTables);

  const Encoder encoder = makeEncoder();
  const std::vector<float>& samples = track.samples();
  const int count = static_cast<int>(samples.size());
  const int capacity = count + count / 4 + 2 * 7200;  // LAME's worst case, and as much again for the flush.
  std::vector<unsigned char> bytes(capacity);

  int size = checked(
      lame_encode_buffer_ieee_float(encoder.get(), samples.data(), nullptr, count, bytes.data(), capacity));
  size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));

  // The encoder adds silence at both ends, which would be a gap in looping music. The first frame is left
  // blank for this tag, which tells a player how much to cut off again.
  lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace art
