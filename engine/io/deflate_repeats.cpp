#include "engine/io/deflate_repeats.h"

#include <array>
#include <cassert>

namespace engine {
namespace {

constexpr int kLongestRun = 258;
constexpr int kRunSymbol = 285;  // a match of 258
constexpr int kEndSymbol = 256;
constexpr int kLiteralLengthCodes = 286;
// The order in which a block's header gives the code-length alphabet's own lengths.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};
constexpr int kZeros3To10 = 17, kZeros11To138 = 18;

// The match lengths each length symbol from 257 starts at, and their extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// The lengths of a complete prefix code for `n` (at least 2) symbols of about equal use: with
// 2^(k-1) < n <= 2^k, the first 2^k - n get k - 1 bits and the rest k.
std::vector<int> EvenLengths(int n) {
  assert(n >= 2);
  int k = 0;
  while ((1 << k) < n)
    ++k;
  std::vector<int> lengths(static_cast<size_t>(n), k);
  for (int i = 0; i < (1 << k) - n; ++i)
    lengths[static_cast<size_t>(i)] = k - 1;
  return lengths;
}

// Deflate's canonical codes for code lengths (0: the symbol is not used).
std::vector<uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
  std::array<uint32_t, 16> count{}, next{};
  for (int length : lengths)
    ++count[static_cast<size_t>(length)];
  count[0] = 0;
  uint32_t code = 0;
  for (size_t bits = 1; bits < next.size(); ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<uint32_t> codes(lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] > 0)
      codes[i] = next[static_cast<size_t>(lengths[i])]++;
  }
  return codes;
}

uint32_t Reversed(uint32_t code, int length) {
  uint32_t out = 0;
  for (int i = 0; i < length; ++i, code >>= 1)
    out = (out << 1) | (code & 1);
  return out;
}

// A code length, or a run of zero lengths (symbol 17 or 18 with its extra bits).
struct LengthItem {
  int symbol = 0, extra = 0, extra_bits = 0;
};

// The lengths as the header lists them, runs of three or more zeros shortened.
std::vector<LengthItem> LengthItems(const std::vector<int>& lengths) {
  std::vector<LengthItem> items;
  for (size_t i = 0; i < lengths.size();) {
    if (lengths[i] != 0) {
      items.push_back({lengths[i++]});
      continue;
    }
    int zeros = 0;
    while (i < lengths.size() && lengths[i] == 0)
      ++zeros, ++i;
    while (zeros >= 11) {
      const int run = zeros < 138 ? zeros : 138;
      items.push_back({kZeros11To138, run - 11, 7});
      zeros -= run;
    }
    if (zeros >= 3)
      items.push_back({kZeros3To10, zeros - 3, 3});
    else
      for (; zeros > 0; --zeros)
        items.push_back({0});
  }
  return items;
}

}  // namespace

void DeflateBits::Put(uint32_t value, int count) {
  bits_ |= static_cast<uint64_t>(value & ((uint64_t{1} << count) - 1)) << count_;
  count_ += count;
  while (count_ >= 8) {
    out_.push_back(static_cast<char>(bits_ & 0xff));
    bits_ >>= 8;
    count_ -= 8;
  }
}

void DeflateBits::PutCode(uint32_t code, int length) {
  Put(Reversed(code, length), length);
}

void DeflateBits::AlignToByte() {
  if (count_ > 0)
    Put(0, 8 - count_);
}

RepeatedRowsCode::RepeatedRowsCode(int width) {
  const int zeros = 4 * width - 1;
  runs_ = zeros / kLongestRun;
  const int rest = zeros % kLongestRun;
  has_tail_ = rest >= 3;
  tail_zeros_ = has_tail_ ? 0 : rest;
  int tail_symbol = 0;
  if (has_tail_) {
    size_t s = 0;
    while (kLengthBase[s + 1] <= rest)
      ++s;
    tail_symbol = 257 + static_cast<int>(s);
    tail_extra_ = rest - kLengthBase[s];
    tail_extra_bits_ = kLengthExtraBits[s];
  }
  // The run of 258 takes one bit, as it is most of what a row says; the others share the rest.
  std::vector<int> lengths(kLiteralLengthCodes, 0);
  lengths[kRunSymbol] = 1;
  std::vector<int> others = {0, 2, kEndSymbol};
  if (has_tail_)
    others.push_back(tail_symbol);
  const std::vector<int> other_lengths = EvenLengths(static_cast<int>(others.size()));
  for (size_t i = 0; i < others.size(); ++i)
    lengths[static_cast<size_t>(others[i])] = 1 + other_lengths[i];
  const std::vector<uint32_t> codes = CanonicalCodes(lengths);
  auto code_of = [&](int symbol) {
    return Code{codes[static_cast<size_t>(symbol)], lengths[static_cast<size_t>(symbol)]};
  };
  zero_ = code_of(0), two_ = code_of(2), end_ = code_of(kEndSymbol), run_ = code_of(kRunSymbol);
  if (has_tail_)
    tail_ = code_of(tail_symbol);
  // One distance, 1, whose code deflate gives one bit.
  distance_ = {0, 1};

  // The header: the literal and length codes' lengths and the distance code's, coded by the
  // code-length alphabet, whose own lengths come first.
  std::vector<int> all = lengths;
  all.push_back(1);
  const std::vector<LengthItem> items = LengthItems(all);
  std::vector<int> used;
  for (const LengthItem& item : items) {
    bool seen = false;
    for (int u : used)
      seen = seen || u == item.symbol;
    if (!seen)
      used.push_back(item.symbol);
  }
  std::vector<int> length_lengths(kCodeLengthOrder.size(), 0);
  const std::vector<int> used_lengths = EvenLengths(static_cast<int>(used.size()));
  for (size_t i = 0; i < used.size(); ++i)
    length_lengths[static_cast<size_t>(used[i])] = used_lengths[i];
  const std::vector<uint32_t> length_codes = CanonicalCodes(length_lengths);
  size_t listed = kCodeLengthOrder.size();
  while (listed > 4 && length_lengths[static_cast<size_t>(kCodeLengthOrder[listed - 1])] == 0)
    --listed;
  header_.push_back({kLiteralLengthCodes - 257, 5});
  header_.push_back({0, 5});  // one distance code
  header_.push_back({static_cast<uint32_t>(listed - 4), 4});
  for (size_t i = 0; i < listed; ++i)
    header_.push_back(
        {static_cast<uint32_t>(length_lengths[static_cast<size_t>(kCodeLengthOrder[i])]), 3});
  for (const LengthItem& item : items) {
    const auto s = static_cast<size_t>(item.symbol);
    header_.push_back({Reversed(length_codes[s], length_lengths[s]), length_lengths[s]});
    if (item.extra_bits > 0)
      header_.push_back({static_cast<uint32_t>(item.extra), item.extra_bits});
  }
}

void RepeatedRowsCode::WriteBlock(DeflateBits& bits, int rows, bool last) const {
  bits.Put(last ? 1 : 0, 1);
  bits.Put(2, 2);  // dynamic Huffman codes
  for (const auto& [value, count] : header_)
    bits.Put(value, count);
  for (int row = 0; row < rows; ++row) {
    bits.PutCode(two_.bits, two_.length);
    bits.PutCode(zero_.bits, zero_.length);
    // Each run copies the zero before it, one byte back.
    for (int run = 0; run < runs_; ++run) {
      bits.PutCode(run_.bits, run_.length);
      bits.PutCode(distance_.bits, distance_.length);
    }
    if (has_tail_) {
      bits.PutCode(tail_.bits, tail_.length);
      bits.Put(static_cast<uint32_t>(tail_extra_), tail_extra_bits_);
      bits.PutCode(distance_.bits, distance_.length);
    }
    for (int zero = 0; zero < tail_zeros_; ++zero)
      bits.PutCode(zero_.bits, zero_.length);
  }
  bits.PutCode(end_.bits, end_.length);
}

}  // namespace engine
