#include "ads/mediation/mediation_info.h"

#include <utility>

namespace Kelvo::ADS::Core {
namespace {

// A fixed text hash (32-bit FNV-1a), so an entry hashes the same in every run.
uint32_t TextHash(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

MediationInfo::MediationInfo(std::string net) : net(std::move(net)) {}

MediationInfo::MediationInfo(std::string net, std::string label, std::string settings)
    : net(std::move(net)), label(std::move(label)), settings(std::move(settings)) {}

MediationInfo MediationInfo::CreateKelvoTargetLow() {
  return MediationInfo("KelvoTarget", "Low", "");
}

std::string MediationInfo::identifier() const {
  return label.empty() ? net : net + "_" + label;
}

int32_t MediationInfo::GetHashCode() const {
  return static_cast<int32_t>(TextHash(identifier()) + 1442482158u);
}

}  // namespace Kelvo::ADS::Core
