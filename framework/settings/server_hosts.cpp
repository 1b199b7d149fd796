/*
 * Looks up and replaces server addresses directly in the loaded settings record, keeping no copy,
 * so an override shows in the next lookup.
 */
#include "framework/settings/server_hosts.h"

#include "engine/log.h"
#include "engine/net/https_address.h"
#include "framework/services/enum_names.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {

std::string ServerHosts::Address(std::string_view name) {
  const auto& hosts = KelvoSettings::settings().hosts;
  const auto found = hosts.find(name);
  if (found == hosts.end()) {
    engine::Log::Error("ServerHosts: the settings name no host called '" + std::string(name) + "'");
    return "";
  }
  return found->second;
}

bool ServerHosts::Has(std::string_view name) {
  return KelvoSettings::settings().hosts.contains(name);
}

void ServerHosts::Override(const std::string& name, std::string address) {
  // Indexing adds a name the map lacks, after which Has finds it.
  KelvoSettings::settings().hosts[name] = std::move(address);
}

std::string ServerHosts::Refusal(std::string_view address) {
  if (engine::net::IsHttpsAddress(address))
    return "";
  // An address shorter than seven characters is compared whole, since substr stops at the end.
  const bool plain = EqualsIgnoreCase(address.substr(0, 7), "http://");
  return plain ? "https is required" : "it is not an https address";
}

}  // namespace Kelvo
