// The reader of scripts: a file read within its limit, its lines split into words, each verb's
// words checked and read by its row of the table (app/script_verbs.h), and repeat blocks paired
// with their ends.
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/script.h"
#include "app/script_verbs.h"
#include "engine/math/utf8.h"

namespace app {
namespace {

// The blanks between words, as a stream's >> knows them in the classic locale: a byte of a
// UTF-8 sequence is never one.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Split by hand rather than by a string stream: a stream per line costs more than the whole of
// a short scripted run's parse should.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at]))
      ++at;
    if (at == text.size())
      return words;
    size_t end = at;
    while (end < text.size() && !IsBlank(text[end]))
      ++end;
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
}

// The command of a line's words: its verb, its words after the verb, and the text after the
// verb as written (blanks at its end dropped).
ScriptCommand CommandOf(int number, std::string_view line, const std::vector<std::string>& words) {
  ScriptCommand c;
  c.line = number;
  c.verb = words[0];
  c.args.assign(words.begin() + 1, words.end());
  const auto start = line.find(c.verb) + c.verb.size();
  const auto first = line.find_first_not_of(" \t", start);
  const auto last = line.find_last_not_of(" \t\r");
  if (first != std::string_view::npos)
    c.rest = line.substr(first, last - first + 1);
  return c;
}

}  // namespace

std::string Shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = engine::Utf8SequenceLength(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    if (length == 3 && text.substr(at, 3) == "\xEF\xBB\xBF") {
      shown += "\\ufeff";
    } else if (byte == 0) {
      shown += "\\0";
    } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
      at += 1;
      continue;
    } else {
      shown += text.substr(at, length);
    }
    at += length == 0 ? 1 : length;
  }
  return shown;
}

engine::Result<Script> ParseScript(const std::string& text) {
  Script script;
  int number = 0;
  // The open repeat blocks, by the index of their repeat command. A block stays as its two
  // commands and is played as a loop, so nested blocks cost no more memory than their lines.
  std::vector<size_t> blocks;
  // Lines end at '\n'; the last one may end at the end of the text.
  for (size_t start = 0; start < text.size();) {
    const size_t newline = std::min(text.find('\n', start), text.size());
    std::string_view line = std::string_view(text).substr(start, newline - start);
    start = newline + 1;
    ++number;
    if (auto hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    std::vector<std::string> words = Split(line);
    if (words.empty())
      continue;
    ScriptCommand c = CommandOf(number, line, words);
    const ScriptVerb* verb = FindScriptVerb(c.verb);
    if (!verb)
      return ScriptSyntaxError(number, "unknown command '" + c.verb + "'");
    if (c.args.size() < verb->words.least || c.args.size() > verb->words.most)
      return ScriptSyntaxError(number, "wrong number of arguments for '" + c.verb + "'");
    if (auto status = verb->read(c); !status)
      return status.error();
    if (verb->block == ScriptBlock::Opens) {
      blocks.push_back(script.commands.size());
    } else if (verb->block == ScriptBlock::Closes) {
      if (blocks.empty())
        return ScriptSyntaxError(number, "'end' without its 'repeat'");
      c.partner = blocks.back();
      script.commands[blocks.back()].partner = script.commands.size();
      blocks.pop_back();
    }
    script.commands.push_back(std::move(c));
  }
  if (!blocks.empty())
    return ScriptSyntaxError(script.commands[blocks.back()].line, "'repeat' without its 'end'");
  return script;
}

engine::Result<Script> LoadScript(const std::filesystem::path& file) {
  auto cannot = [&](const std::string& why) {
    return engine::Error{engine::ErrorCode::NotFound,
                         "cannot read " + Shown(file.string()) + ": " + why};
  };
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    return cannot("it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return cannot(std::generic_category().message(errno));
  // Read one byte past the limit, so a longer file (or an endless one such as /dev/zero) is
  // refused without reading the rest. The text grows by what each small block brings: a script
  // is a few kilobytes, and room made ready ahead of the read would be cleared for nothing.
  std::string text;
  char block[4096];
  while (in && text.size() <= kMaxScriptBytes) {
    const size_t room = std::min(sizeof block, kMaxScriptBytes + 1 - text.size());
    in.read(block, static_cast<std::streamsize>(room));
    text.append(block, static_cast<size_t>(in.gcount()));
  }
  if (in.bad())
    return cannot("the read failed");
  if (text.size() > kMaxScriptBytes) {
    return cannot("it is larger than " + std::to_string(kMaxScriptBytes) +
                  " bytes, the most a script may hold");
  }
  return ParseScript(text);
}

}  // namespace app
