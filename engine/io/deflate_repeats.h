// Internal to engine/io: deflate blocks of PNG rows that repeat the row above, written by hand.
// Such a row, under the PNG "up" filter, is the filter byte 2 and zeros. A screenshot is mostly
// rows like that (a flat box repeats its rows down its height), and zlib reads every byte of them
// however little they cost in the output; here a block of them is written without looking at its
// bytes, with a Huffman code made for it: a run of 258 zeros is two bits.
//
//   std::string out;
//   DeflateBits bits(out);
//   const RepeatedRowsCode code(width);
//   code.WriteBlock(bits, /*rows=*/12, /*last=*/true);
//   bits.AlignToByte();
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Bits into a deflate stream's bytes, least significant bit first, as deflate packs them.
class DeflateBits {
 public:
  explicit DeflateBits(std::string& out) : out_(out) {}
  // The low `count` bits of `value` (count up to 32).
  void Put(uint32_t value, int count);
  // A Huffman code of `length` bits, which deflate packs from its most significant bit.
  void PutCode(uint32_t code, int length);
  // The bits put after the last whole byte written (fewer than 8), and how many they are; taken
  // out of the writer by Take, for another writer to go on from.
  int pending_count() const { return count_; }
  uint32_t pending() const { return static_cast<uint32_t>(bits_); }
  void Take() { bits_ = 0, count_ = 0; }
  // Zero bits up to the next byte.
  void AlignToByte();

 private:
  std::string& out_;
  uint64_t bits_ = 0;
  int count_ = 0;
};

// The code of a picture's width, for its repeated rows' blocks.
class RepeatedRowsCode {
 public:
  explicit RepeatedRowsCode(int width);
  // A dynamic-Huffman block of `rows` repeated rows, each the byte 2 and `4 * width` zeros; the
  // stream's last block when `last`.
  void WriteBlock(DeflateBits& bits, int rows, bool last) const;

 private:
  struct Code {
    uint32_t bits = 0;
    int length = 0;
  };
  // The block's header after its first three bits: the code lengths, as (value, bit count).
  std::vector<std::pair<uint32_t, int>> header_;
  Code zero_, two_, end_, run_, tail_, distance_;
  // A row's zeros after its first: `runs_` runs of 258, then a shorter run (`tail_` with its
  // extra bits) or `tail_zeros_` zeros.
  int runs_ = 0, tail_extra_ = 0, tail_extra_bits_ = 0, tail_zeros_ = 0;
  bool has_tail_ = false;
};

}  // namespace engine
