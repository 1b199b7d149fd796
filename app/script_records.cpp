/*
 * Stores and checks preferences, and checks the captured log, for a script. Where a verb's words
 * need typing, its read step does this once and leaves the value on the command, so the play step
 * parses nothing. For preferences, the alternative held by `expected` (int, float or string) then
 * decides which getter or setter is called. A play step returns empty text on success, and
 * otherwise the message the player reports for that line.
 */
#include "app/script_records.h"

#include <cmath>
#include <optional>
#include <variant>

#include "engine/math/number_parse.h"

namespace app {
namespace {

// expect-pref or set-pref int|float|string KEY VALUE: VALUE read as the type named.
engine::Status ReadPrefValue(ScriptCommand& c) {
  const std::string& type = c.args[0];
  const std::string& value = c.args[2];
  if (type == "string") {
    // Words are split at blanks and the rows take exactly three, so a string value is a single
    // word.
    c.expected = value;
  } else if (type == "int") {
    const std::optional<int> number = engine::ParseInt(value);
    if (!number) {
      return ScriptSyntaxError(c.line, c.verb +
                                           " int takes a whole number from -2147483648 to "
                                           "2147483647, not '" +
                                           value + "'");
    }
    c.expected = *number;
  } else if (type == "float") {
    const std::optional<float> number = engine::ParseFloat(value);
    if (!number)
      return ScriptSyntaxError(c.line, c.verb + " float takes a number, not '" + value + "'");
    c.expected = *number;
  } else {
    return ScriptSyntaxError(c.line, c.verb + " takes int, float or string");
  }
  return {};
}

std::string PlayExpectPref(const ScriptCommand& c, ScriptPlayer& p) {
  const engine::Preferences& prefs = p.engine.preferences();
  const std::string& key = c.args[1];
  // Asked before any getter, because the getters are given defaults: without this an unset key
  // would pass `expect-pref int KEY 0`.
  if (!prefs.HasKey(key))
    return "preference " + key + " is not set";
  std::string got;
  if (const int* expected = std::get_if<int>(&c.expected)) {
    const int value = prefs.GetInt(key, 0);
    if (value == *expected)
      return {};
    got = std::to_string(value);
  } else if (const float* expected = std::get_if<float>(&c.expected)) {
    const float value = prefs.GetFloat(key, NAN);
    // The tolerance is absolute: for an expected 0.5, a stored 0.50005 passes and 0.5002 fails.
    // For values in the thousands neighbouring floats lie further apart than 1e-4, so only an
    // exact match passes. A NaN compares false and so ends in the failure message.
    if (std::fabs(value - *expected) < 1e-4)
      return {};
    got = std::to_string(value);
  } else {
    got = prefs.GetString(key, "");
    if (got == std::get<std::string>(c.expected))
      return {};
  }
  return "preference " + key + " is " + got + ", expected " + c.args[2];
}

// Writes the command's value under its key, as the game would.
std::string PlaySetPref(const ScriptCommand& c, ScriptPlayer& p) {
  engine::Preferences& prefs = p.engine.preferences();
  const std::string& key = c.args[1];
  if (const int* value = std::get_if<int>(&c.expected))
    prefs.SetInt(key, *value);
  else if (const float* number = std::get_if<float>(&c.expected))
    prefs.SetFloat(key, *number);
  else
    prefs.SetString(key, std::get<std::string>(c.expected));
  return {};
}

// Looks for the text as written after the verb, not the split words, so several blanks in a row
// must match too.
std::string PlayExpectLog(const ScriptCommand& c, ScriptPlayer& p) {
  if (!p.log.Contains(c.rest))
    return "no log line contains \"" + c.rest + "\"";
  return {};
}

engine::Status ReadExpectLogCount(ScriptCommand& c) {
  // The count is kept in `frames`, the command's whole-number field, where PlayExpectLogCount
  // reads it back.
  if (auto status = ReadCount(c, 0, c.frames); !status)
    return status;
  // Takes the count off the text to look for: `expect-log-count 1 scene MainMenu is active`
  // searches for "scene MainMenu is active".
  DropFirstWord(c);
  return {};
}

std::string PlayExpectLogCount(const ScriptCommand& c, ScriptPlayer& p) {
  if (const int count = p.log.Count(c.rest); count != c.frames) {
    return std::to_string(count) + " log line(s) contain \"" + c.rest + "\", expected " +
           std::to_string(c.frames);
  }
  return {};
}

}  // namespace

std::vector<ScriptVerb> RecordVerbs() {
  return {
      {.name = "expect-pref",
       .arguments = "int|float|string KEY VALUE",
       .words = {3, 3},
       .help = "the preference KEY holds VALUE",
       .read = ReadPrefValue,
       .play = PlayExpectPref},
      {.name = "set-pref",
       .arguments = "int|float|string KEY VALUE",
       .words = {3, 3},
       .help = "write a preference now, as the game would",
       .read = ReadPrefValue,
       .play = PlaySetPref},
      {.name = "expect-log",
       .arguments = "TEXT",
       .words = {1, kMostWords},
       .help = "some log line so far contains TEXT",
       .play = PlayExpectLog},
      {.name = "expect-log-count",
       .arguments = "COUNT TEXT",
       .words = {2, kMostWords},
       .help = "exactly COUNT log lines so far contain TEXT",
       .read = ReadExpectLogCount,
       .play = PlayExpectLogCount},
  };
}

}  // namespace app
