// The base addresses of the servers the game talks to, by name.
//
// The addresses come from the settings record's "hosts" object ("store" is the store page's web
// host; the ads rules, the promotion list and the other peers add theirs), over the defaults the
// record keeps for each name. A host left empty is asked nothing: the feature that would ask it
// says so once and sends no request. A run can point a host somewhere else for itself (bomsel
// --host NAME=URL), so a scripted run or a test reaches a server on this machine; the override
// holds until the settings are loaded again, which a new game does. Every address is https.
//
//   request.url = Kelvo::ServerHosts::Address("store") + "/store/apps/details?id=" + alias;
//   Kelvo::ServerHosts::Override("store", "https://127.0.0.1:8443");
//   Kelvo::ServerHosts::Refusal("http://127.0.0.1/");   // "https is required"
#pragma once

#include <string>
#include <string_view>

namespace Kelvo {

class ServerHosts {
 public:
  // The address of the host called `name`; empty, with one error line, when none is known, and
  // empty without a line when the settings leave it unset ("").
  static std::string Address(std::string_view name);
  // Whether the settings (or an override) name a host called `name`.
  static bool Has(std::string_view name);
  // Gives the host called `name` this address for the rest of the run.
  static void Override(const std::string& name, std::string address);
  // Why `address` cannot be a host's address, empty when it can: "https is required" for a
  // plain http address, "it is not an https address" for anything else that is not one.
  static std::string Refusal(std::string_view address);
};

}  // namespace Kelvo
