/*
 * Cuts the text into scheme, authority and the rest, then tests each piece against the characters
 * allowed in it. The character tests build on each other, from host to user part to path to query,
 * so a character added to one is accepted by those after it. Nothing is decoded or looked up.
 */
#include "engine/net/https_address.h"

#include <algorithm>

namespace engine::net {
namespace {

bool IsAlphanumeric(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Unreserved characters, sub-delimiters and "%" of escapes: what a host may hold.
bool IsHostCharacter(char c) {
  return IsAlphanumeric(c) ||
         std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool IsUserCharacter(char c) {
  return IsHostCharacter(c) || c == ':';
}

bool IsPathCharacter(char c) {
  return IsUserCharacter(c) || c == '@' || c == '/';
}

// The query and the fragment may also hold "?".
bool IsQueryCharacter(char c) {
  return IsPathCharacter(c) || c == '?';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

template <class Test>
bool All(std::string_view part, Test test) {
  return std::all_of(part.begin(), part.end(), test);
}

bool StartsWithScheme(std::string_view text) {
  constexpr std::string_view kScheme = "https://";
  if (text.size() < kScheme.size())
    return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    const char c = text[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != kScheme[i])
      return false;
  }
  return true;
}

}  // namespace

bool IsHttpsAddress(std::string_view text) {
  if (!StartsWithScheme(text))
    return false;
  text.remove_prefix(std::string_view("https://").size());

  // The authority runs to the first "/", "?" or "#"; no part of it may hold those.
  const size_t authority_end = std::min(text.find_first_of("/?#"), text.size());
  std::string_view authority = text.substr(0, authority_end);
  std::string_view rest = text.substr(authority_end);

  // The user part ends at the first "@"; a second one lands in the host or port, where it is
  // refused.
  if (const size_t at = authority.find('@'); at != std::string_view::npos) {
    if (!All(authority.substr(0, at), IsUserCharacter))
      return false;
    authority.remove_prefix(at + 1);
  }
  // A missing colon gives the authority's full size, which means no port. "h:" is refused for its
  // empty port; the number's range is not checked.
  const size_t colon = std::min(authority.find(':'), authority.size());
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || !All(host, IsHostCharacter))
    return false;
  if (colon < authority.size()) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || !All(port, IsDigit))
      return false;
  }

  // Path, query and fragment, each optional, in this order.
  const size_t fragment = std::min(rest.find('#'), rest.size());
  // The search stops at the fragment, so a "?" after "#" belongs to the fragment. In "/a?b#c"
  // fragment is 4 and query is 2, giving the path "/a" and the query "?b". Without a "?" query
  // equals fragment and the query piece is empty.
  const size_t query = std::min(rest.substr(0, fragment).find('?'), fragment);
  const std::string_view path = rest.substr(0, query);
  if (!path.empty() && (path.front() != '/' || !All(path, IsPathCharacter)))
    return false;
  if (!All(rest.substr(query, fragment - query), IsQueryCharacter))
    return false;
  // The "#" itself is skipped, so a second one fails the test.
  return fragment == rest.size() || All(rest.substr(fragment + 1), IsQueryCharacter);
}

}  // namespace engine::net
