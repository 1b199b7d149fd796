/*
 * Gathers the groups' verb rows into one table, built on first use and left unchanged after, and
 * serves it as a list, by name and as printed help. The name index points into that table, so it
 * relies on the rows staying where they are. The remaining functions help the rows' read
 * functions: they turn a command's words into numbers and report a bad word as a syntax error with
 * the command's line.
 */
#include "app/script_verbs.h"

#include <unordered_map>

#include "app/script_checks.h"
#include "app/script_flow.h"
#include "app/script_input.h"
#include "app/script_records.h"
#include "app/script_stand_ins.h"
#include "app/seconds.h"
#include "engine/math/number_parse.h"

namespace app {
namespace {

// The rows of every group, gathered once; a group's rows stay together, in its own order.
const std::vector<ScriptVerb>& Table() {
  static const std::vector<ScriptVerb> table = [] {
    std::vector<ScriptVerb> rows;
    for (std::vector<ScriptVerb> group :
         {FlowVerbs(), InputVerbs(), RecordVerbs(), ShownCheckVerbs(), StandInVerbs()}) {
      rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
  }();
  return table;
}

// A verb's name and words as the help shows them: "drag NAME X Y [SECONDS]".
std::string Usage(const ScriptVerb& verb) {
  std::string usage(verb.name);
  if (!verb.arguments.empty())
    usage.append(" ").append(verb.arguments);
  return usage;
}

}  // namespace

std::span<const ScriptVerb> ScriptVerbs() {
  return Table();
}

const ScriptVerb* FindScriptVerb(std::string_view name) {
  static const std::unordered_map<std::string_view, const ScriptVerb*> index = [] {
    std::unordered_map<std::string_view, const ScriptVerb*> rows;
    // The row is taken by reference because its address is kept; a copy would be gone after the
    // loop. Should two rows share a name, emplace keeps the first.
    for (const ScriptVerb& verb : Table())
      rows.emplace(verb.name, &verb);
    return rows;
  }();
  const auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

void PrintScriptHelp(std::ostream& out) {
  // A usage longer than the column has its help on the next line.
  constexpr size_t kColumn = 34;
  out << "Script verbs: one command a line; \"#\" starts a comment.\n";
  for (const ScriptVerb& verb : Table()) {
    const std::string usage = "  " + Usage(verb);
    out << usage;
    // At least two blanks part a usage from its help: with the indent counted, 32 characters still
    // fit and 33 move the help down.
    if (usage.size() + 2 > kColumn)
      out << '\n' << std::string(kColumn, ' ');
    else
      out << std::string(kColumn - usage.size(), ' ');
    out << verb.help << '\n';
  }
}

engine::Error ScriptSyntaxError(int line, const std::string& what) {
  return {engine::ErrorCode::InvalidArgument,
          "script line " + std::to_string(line) + ": " + Shown(what)};
}

engine::Status ReadWordsOnly(ScriptCommand&) {
  return {};
}

std::optional<int> WholeNumber(const std::string& word, int least) {
  const std::optional<int> number = engine::ParseInt(word);
  if (!number || *number < least)
    return std::nullopt;
  return number;
}

engine::Status ReadCount(const ScriptCommand& c, size_t i, int& count) {
  const std::optional<int> number = WholeNumber(c.args[i], 0);
  if (!number) {
    return ScriptSyntaxError(
        c.line, c.verb + " takes a whole number from 0 to 2147483647, not '" + c.args[i] + "'");
  }
  // Written only once the word has passed, so a failed read leaves the caller's value alone.
  count = *number;
  return {};
}

engine::Status ReadNumber(const ScriptCommand& c, size_t i, float& number) {
  const std::optional<float> read = engine::ParseFloat(c.args[i]);
  if (!read)
    return ScriptSyntaxError(c.line, "'" + c.args[i] + "' is not a number");
  number = *read;
  return {};
}

engine::Status ReadSeconds(ScriptCommand& c, size_t i) {
  engine::Result<double> seconds = ParseSeconds(c.args[i]);
  if (!seconds)
    return ScriptSyntaxError(c.line, c.verb + " time " + seconds.error().message);
  c.seconds = *seconds;
  return {};
}

void DropFirstWord(ScriptCommand& c) {
  // The search starts just past the first word, so the text must begin with exactly that word:
  // "door  is open" is searched from 4, and the cut at 6 leaves "is open". With no word after it,
  // substr would throw.
  c.rest = c.rest.substr(c.rest.find_first_not_of(" \t", c.args[0].size()));
}

}  // namespace app
