// Whether a file holds CA certificates that the HTTP client can trust besides the system ones
// (HttpClient::TrustCertificateFile). Checked before a run starts, so a file of another kind is
// said at once, naming the file, instead of failing every request later as a TLS error.
//
//   if (auto status = engine::net::CheckCertificateFile("ca.pem"); !status)
//     std::cerr << status.error().message;   // "ca.pem holds no PEM certificate"
#pragma once

#include <filesystem>

#include "engine/result.h"

namespace engine::net {

Status CheckCertificateFile(const std::filesystem::path& file);

}  // namespace engine::net
