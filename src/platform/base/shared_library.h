// A shared library opened when first needed rather than by the loader at launch, so that the first frame waits only
// for the libraries that it uses.
#pragma once

namespace pf {

/// Stays loaded for the rest of the run, as a library with threads of its own must.
class SharedLibrary {
public:
    /// Throws `Error` when the library cannot be opened.
    explicit SharedLibrary(const char* soname);

    /// The function of that name, typed as its declaration:
    /// `library.function<decltype(curl_easy_init)>("curl_easy_init")`. Throws `Error` when the library has none.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    const char* _soname;
    void* _handle;
};

}  // namespace pf
