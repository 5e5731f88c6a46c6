/*
 * Opens a library with `dlopen` and finds its functions with `dlsym`, turning a null from either
 * into an `Error`.
 */
#include "platform/base/shared_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/base/error.h"

namespace pf {

// Only the pointer is kept, so the name must outlive this object.
SharedLibrary::SharedLibrary(const char* soname) : _soname(soname), _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) throw Error(std::string("cannot load ") + soname + ": " + dlerror());
}

void* SharedLibrary::address(const char* name) const {
    void* found = dlsym(_handle, name);
    if (!found) throw Error(std::string(_soname) + " has no " + name);
    return found;
}

}  // namespace pf
