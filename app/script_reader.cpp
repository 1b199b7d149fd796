// The reader of scripts: a file read within its limit, its lines split into words, each verb's
// words checked and read by its row of the table (app/script_verbs.h), and repeat blocks paired
// with their ends.
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/script.h"
#include "app/script_verbs.h"
#include "engine/math/utf8.h"

namespace app {
namespace {

std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

// The command of a line's words: its verb, its words after the verb, and the text after the
// verb as written (blanks at its end dropped).
ScriptCommand CommandOf(int number, const std::string& line,
                        const std::vector<std::string>& words) {
  ScriptCommand c;
  c.line = number;
  c.verb = words[0];
  c.args.assign(words.begin() + 1, words.end());
  const auto start = line.find(c.verb) + c.verb.size();
  const auto first = line.find_first_not_of(" \t", start);
  const auto last = line.find_last_not_of(" \t\r");
  if (first != std::string::npos)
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
  std::istringstream in(text);
  int number = 0;
  // The open repeat blocks, by the index of their repeat command. A block stays as its two
  // commands and is played as a loop, so nested blocks cost no more memory than their lines.
  std::vector<size_t> blocks;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.resize(hash);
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
  // refused without reading the rest. The text grows by blocks as it is read: a script is a few
  // kilobytes, and a buffer of the limit's size would be cleared and touched whole for it.
  std::string text;
  constexpr size_t kBlock = size_t{1} << 16;
  while (in && text.size() <= kMaxScriptBytes) {
    const size_t had = text.size();
    text.resize(std::min(had + kBlock, kMaxScriptBytes + 1));
    in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
    text.resize(had + static_cast<size_t>(in.gcount()));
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
