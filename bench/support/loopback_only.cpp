// Every benchmark program reaches nothing past the machine. A game booted with the packaged
// settings asks the shipped servers for its lists; unreachable here, they would cost each
// measured run a name lookup that is no part of what it measures.
#include "engine/net/loopback_only.h"

namespace bench {
namespace {

const bool kLoopbackOnly = (engine::net::ReachOnlyLoopback(), true);

}  // namespace
}  // namespace bench
