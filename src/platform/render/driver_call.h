// Graphics drivers keep memory for good as they start and as they compile. The leak checker is told to overlook it.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PF_CHECKS_LEAKS
#endif
#endif

namespace pf {

/// What is allocated while one of these lives never counts as a leak.
#ifdef PF_CHECKS_LEAKS
using DriverCall = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverCall {};
#endif

}  // namespace pf
