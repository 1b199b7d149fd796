/*
 * Builds the wrapper's text and trace from the caught exception, copying its type name so
 * inner_type() outlives it.
 */
#include "framework/services/catched_exception.h"

namespace Kelvo {

CatchedException::CatchedException(const std::exception& caught, std::string_view prefix)
    : engine::Exception(
          std::string(prefix) + " " + engine::ShortTypeName(caught) + " - " + caught.what(),
          engine::StackTraceOf(caught) + "\n^^^"),
      inner_type_(engine::ShortTypeName(caught)) {}

}  // namespace Kelvo
