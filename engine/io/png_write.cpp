// PNG files: Texture2D::EncodeToPNG and EncodePNG, written in one pass, a few rows at a time.
//
// Screenshots are mostly flat boxes of colour, so most of their rows repeat the row above. Those
// are filtered against the row above, which makes them the filter byte and zeros, and written as
// blocks of their own without reading their bytes (engine/io/deflate_repeats.h). The other rows
// are filtered against the pixel to their left (which turns a flat stretch into zeros) and
// deflated by zlib at its fastest level, each stretch of them from an empty window, ended on a
// byte boundary so the hand-written block can follow. The stretches and blocks join into one
// zlib stream. It all runs on the calling thread: the picture's CPU time is the caller's.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/deflate_repeats.h"
#include "engine/io/png_write.h"
#include "engine/io/texture.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kDeflateLevel = 1;
constexpr uint8_t kSubFilter = 1, kUpFilter = 2;
// Filtered rows handed to zlib at once: enough to make its calls few, few enough to stay in cache.
constexpr size_t kBatchBytes = size_t{64} * 1024;

void PutU32(std::string& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
  out.append(bytes, 4);
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::string& out, const char type[4], const std::string& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t type_at = out.size();
  out.append(type, 4);
  out += data;
  const auto* crc_from = reinterpret_cast<const Bytef*>(out.data() + type_at);
  PutU32(out, static_cast<uint32_t>(crc32(0, crc_from, static_cast<uInt>(out.size() - type_at))));
}

// zlib's raw deflate of the rows that do not repeat, stretch by stretch, into `out`.
class Stretches {
 public:
  explicit Stretches(std::string& out) : out_(out) {
    made_ = deflateInit2(&z_, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    ok_ = made_;
  }
  ~Stretches() {
    if (made_)
      deflateEnd(&z_);
  }
  Stretches(const Stretches&) = delete;
  Stretches& operator=(const Stretches&) = delete;

  // A stretch from an empty window, its output going on from the `count` bits `bits` left by the
  // block before it.
  void Start(uint32_t bits, int count) {
    if (!ok_)
      return;
    if (started_)
      ok_ = deflateReset(&z_) == Z_OK;
    started_ = true;
    if (ok_ && count > 0)
      ok_ = deflatePrime(&z_, count, static_cast<int>(bits)) == Z_OK;
  }
  void Add(const uint8_t* bytes, size_t size) { Run(bytes, size, Z_NO_FLUSH); }
  // Ends the stretch on a byte boundary, or as the stream's last block when `last`.
  void End(bool last) { Run(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH); }
  bool ok() const { return ok_; }

 private:
  void Run(const uint8_t* bytes, size_t size, int flush) {
    if (!ok_)
      return;
    z_.next_in = const_cast<Bytef*>(bytes);
    z_.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    do {
      z_.next_out = buffer_;
      z_.avail_out = sizeof buffer_;
      result = deflate(&z_, flush);
      out_.append(reinterpret_cast<const char*>(buffer_), sizeof buffer_ - z_.avail_out);
      // Z_BUF_ERROR only says a call had nothing to do.
    } while ((result == Z_OK || result == Z_BUF_ERROR) && z_.avail_out == 0);
    ok_ = flush == Z_FINISH ? result == Z_STREAM_END
                            : (result == Z_OK || result == Z_BUF_ERROR) && z_.avail_in == 0;
  }

  std::string& out_;
  z_stream z_{};
  bool made_ = false, ok_ = false, started_ = false;
  Bytef buffer_[16 * 1024];
};

// The filter byte and each byte of `pixels` less the byte of the pixel to its left.
void SubFiltered(const uint8_t* __restrict pixels, size_t size, uint8_t* __restrict to) {
  to[0] = kSubFilter;
  std::memcpy(to + 1, pixels, std::min<size_t>(size, 4));
  for (size_t i = 4; i < size; ++i)
    to[1 + i] = static_cast<uint8_t>(pixels[i] - pixels[i - 4]);
}

// The zlib stream of the picture's filtered rows, or empty when zlib failed.
std::string Compressed(const PngRows& rows, int width, int height) {
  const size_t pixel_bytes = size_t{4} * static_cast<size_t>(width);
  const size_t row_bytes = pixel_bytes + 1;
  std::string stream = "\x78\x01";  // deflate, 32 KiB window, fastest level
  DeflateBits bits(stream);
  const RepeatedRowsCode repeats(width);
  Stretches stretches(stream);

  // A repeated row's filtered bytes are the same every time, and so is their checksum.
  std::vector<uint8_t> batch(std::max(kBatchBytes / row_bytes, size_t{1}) * row_bytes);
  batch[0] = kUpFilter;
  std::fill(batch.begin() + 1, batch.begin() + static_cast<ptrdiff_t>(row_bytes), 0);
  const uLong repeat_adler = adler32(1, batch.data(), static_cast<uInt>(row_bytes));
  uLong adler = 1;

  // The row read and the row above it, unfiltered.
  std::vector<uint8_t> row(pixel_bytes), above(pixel_bytes);
  size_t batched = 0;  // bytes of filtered rows in `batch`
  int repeated = 0;    // repeated rows waiting for their block
  bool stretch_open = false;
  auto flush_batch = [&] {
    adler = adler32(adler, batch.data(), static_cast<uInt>(batched));
    stretches.Add(batch.data(), batched);
    batched = 0;
  };
  for (int y = 0; y < height; ++y) {
    rows(y, row.data());
    if (y > 0 && std::memcmp(row.data(), above.data(), pixel_bytes) == 0) {
      if (stretch_open) {
        flush_batch();
        stretches.End(false);
        stretch_open = false;
      }
      ++repeated;
      adler = adler32_combine(adler, repeat_adler, static_cast<z_off_t>(row_bytes));
      continue;
    }
    if (repeated > 0) {
      repeats.WriteBlock(bits, repeated, false);
      repeated = 0;
    }
    if (!stretch_open) {
      stretches.Start(bits.pending(), bits.pending_count());
      bits.Take();
      stretch_open = true;
    }
    SubFiltered(row.data(), pixel_bytes, batch.data() + batched);
    batched += row_bytes;
    if (batched + row_bytes > batch.size())
      flush_batch();
    row.swap(above);
  }
  if (repeated > 0) {
    repeats.WriteBlock(bits, repeated, true);
    bits.AlignToByte();
  } else {
    flush_batch();
    stretches.End(true);
  }
  if (!stretches.ok())
    return {};
  PutU32(stream, static_cast<uint32_t>(adler));
  return stream;
}

}  // namespace

std::string EncodePNG(int width, int height, const PngRows& rows) {
  if (width <= 0 || height <= 0) {
    Log::Error("Texture2D: EncodeToPNG: the texture is empty");
    return {};
  }
  std::string image_data = Compressed(rows, width, height);
  if (image_data.empty()) {
    Log::Error("Texture2D: EncodeToPNG: the pixels could not be compressed");
    return {};
  }
  std::string header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filtered, whole

  std::string png = "\x89PNG\r\n\x1a\n";
  png.reserve(image_data.size() + 64);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", image_data);
  PutChunk(png, "IEND", {});
  return png;
}

std::string Texture2D::EncodeToPNG() const {
  if (pixels_.empty())
    return EncodePNG(0, 0, {});
  return EncodePNG(width_, height_, [this](int y, uint8_t* rgba) {
    std::memcpy(rgba, pixels_.data() + size_t(y) * size_t(width_), size_t{4} * size_t(width_));
  });
}

}  // namespace engine
