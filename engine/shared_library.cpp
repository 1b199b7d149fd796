#include "engine/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace engine {

SharedLibrary::SharedLibrary(std::string file_name) : file_name_(std::move(file_name)) {
  // Lazy binding: of a large library only the functions the game calls are ever resolved.
  handle_ = dlopen(file_name_.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    open_error_ = why ? why : "not found";
    // The dynamic linker's reason begins with the file's name, which the message says already.
    if (open_error_.starts_with(file_name_ + ": "))
      open_error_.erase(0, file_name_.size() + 2);
  }
}

void* SharedLibrary::Symbol(const char* name) {
  void* symbol = handle_ ? dlsym(handle_, name) : nullptr;
  if (handle_ && !symbol)
    missing_ += (missing_.empty() ? "" : ", ") + std::string(name);
  return symbol;
}

Status SharedLibrary::Loaded() const {
  if (!handle_)
    return Error{ErrorCode::NotFound, "cannot load " + file_name_ + " (" + open_error_ + ")"};
  if (!missing_.empty())
    return Error{ErrorCode::NotFound, file_name_ + " lacks " + missing_};
  return {};
}

}  // namespace engine
