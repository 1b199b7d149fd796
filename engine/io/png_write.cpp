// PNG files: Texture2D::EncodeToPNG and EncodePNG, written in one pass.
//
// Screenshots are mostly flat boxes of colour: each row is filtered against the pixel to its left
// (the filter that turns a flat row into zeros) and deflated at zlib's fastest level. A large
// picture is cut into bands of rows deflated side by side, each ending on a byte boundary without
// closing the stream, so the bands joined make one zlib stream, as one deflate would (the
// band's window starts empty, which costs a few bytes). The bands depend on the picture's size
// only, so a picture encodes to the same bytes on every machine.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/io/png_write.h"
#include "engine/io/texture.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kDeflateLevel = 1;
constexpr uint8_t kSubFilter = 1;
// Rows of filtered bytes a band holds at least, and the most bands a picture is cut into.
constexpr size_t kLeastBandBytes = size_t{512} * 1024;
constexpr size_t kMostBands = 8;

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

// A band of the stream: raw deflate of its bytes, ended by a sync flush unless it is the last.
struct Band {
  int first_row = 0, row_count = 0;
  bool last = false;
  size_t size = 0;  // of its filtered rows
  std::string out;
  uLong adler = 0;
  bool ok = false;
};

// Each row as a filter byte and its bytes less the bytes of the pixel to their left.
void FilterRows(const PngRows& rows, int width, const Band& band, std::vector<uint8_t>& out) {
  const size_t row_bytes = size_t{4} * static_cast<size_t>(width) + 1;
  out.resize(row_bytes * static_cast<size_t>(band.row_count));
  for (int y = 0; y < band.row_count; ++y) {
    uint8_t* to = out.data() + row_bytes * static_cast<size_t>(y);
    to[0] = kSubFilter;
    uint8_t* bytes = to + 1;
    rows(band.first_row + y, bytes);
    // From the right, so each byte's left neighbour is still the pixel's own.
    for (size_t i = row_bytes - 2; i >= 4; --i)
      bytes[i] = static_cast<uint8_t>(bytes[i] - bytes[i - 4]);
  }
}

void Deflate(const PngRows& rows, int width, Band& band) {
  std::vector<uint8_t> in;
  FilterRows(rows, width, band, in);
  band.size = in.size();
  band.adler = adler32(1, in.data(), static_cast<uInt>(in.size()));
  z_stream z{};
  if (deflateInit2(&z, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return;
  // Room for stored blocks at worst, with their headers and the flush's empty block.
  band.out.resize(deflateBound(&z, static_cast<uLong>(in.size())) + 16);
  z.next_in = in.data();
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(band.out.data());
  z.avail_out = static_cast<uInt>(band.out.size());
  const int result = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = band.last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
  band.out.resize(z.total_out);
  deflateEnd(&z);
}

// The zlib stream of the picture's filtered rows, or empty when zlib failed.
std::string Compressed(const PngRows& rows, int width, int height) {
  const size_t row_bytes = size_t{4} * static_cast<size_t>(width) + 1;
  const size_t bands_wanted =
      std::clamp<size_t>(row_bytes * static_cast<size_t>(height) / kLeastBandBytes, 1, kMostBands);
  const int rows_per_band =
      static_cast<int>((static_cast<size_t>(height) + bands_wanted - 1) / bands_wanted);
  std::vector<Band> bands;
  for (int first = 0; first < height; first += rows_per_band)
    bands.push_back({.first_row = first, .row_count = std::min(rows_per_band, height - first)});
  bands.back().last = true;
  // Every band but the first on a thread of its own; a band no thread could be had for is
  // deflated here after the first.
  std::vector<std::thread> helpers;
  size_t inline_from = bands.size();
  for (size_t i = 1; i < bands.size(); ++i) {
    try {
      helpers.emplace_back(Deflate, std::cref(rows), width, std::ref(bands[i]));
    } catch (const std::system_error&) {
      inline_from = i;
      break;
    }
  }
  Deflate(rows, width, bands[0]);
  for (size_t i = inline_from; i < bands.size(); ++i)
    Deflate(rows, width, bands[i]);
  for (std::thread& helper : helpers)
    helper.join();

  std::string stream = "\x78\x01";  // deflate, 32 KiB window, fastest level
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.ok)
      return {};
    stream += band.out;
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.size));
  }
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
