// The parameter text of a mediation entry as the network adapters read it: a JSON object of
// the parameter record's fields under their own names, or "DEMO" for the network's
// demonstration parameters. Demonstration parameters serve a development run only; elsewhere
// "DEMO" counts as no parameters, so a released game never runs on test accounts.
//
//   if (IsDemo(text)) return DemoAllowed() ? Demo() : std::nullopt;
//   std::optional<nlohmann::json> record = ReadRecord(text);   // raises for a broken text
//   params.AppID = TextField(*record, "AppID");
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo::ADS::Adapters {

// The settings text that asks for the demonstration parameters.
inline constexpr const char* kDemo = "DEMO";

bool IsDemo(std::string_view text);
// Whether this run may use demonstration parameters: a development run.
bool DemoAllowed();

// The record of a parameter text; none for an empty text or "DEMO". A text that is not a JSON
// object raises engine::ArgumentException, as the engine's JSON utility does; the mediation core
// catches it and marks the provider's start failed.
std::optional<nlohmann::json> ReadRecord(std::string_view text);
// A text field: "" when absent or null; raises engine::ArgumentException when of another kind.
std::string TextField(const nlohmann::json& record, const char* name);
// An unsigned 32-bit field: 0 when absent or null; raises engine::ArgumentException when not a
// whole number in range.
uint32_t UnsignedField(const nlohmann::json& record, const char* name);

// "[" + " <name> " for each name whose value is set + "]", the adapters' note of what they got.
std::string NotEmptyParams(
    std::initializer_list<std::pair<const char*, const std::string*>> fields);

}  // namespace Kelvo::ADS::Adapters
