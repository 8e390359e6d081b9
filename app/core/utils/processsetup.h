#pragma once

#include "app/app_export.h"

namespace kavrin::app {

// Settings of the C library that a desk with a hundred thousand registrations needs. Call at
// start, before any other thread runs: it changes the environment and the allocator.
//
// - TZ names the system's zone file when it is unset. With TZ unset, glibc looks at
//   /etc/localtime again for every local time Qt works out: reading the cache would stat that
//   file once a row. The zone is the same.
// - Blocks of a megabyte or more (a page of registrations, a list's array) are mapped on their
//   own and given back whole when freed. glibc's moving threshold would otherwise keep them in
//   the heap once the first is freed, and a sync would hold the old list's memory as well.
KAVRIN_APP_EXPORT void setUpProcess();

} // namespace kavrin::app
