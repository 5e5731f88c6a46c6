/*
 * Defines the one global event table, initialised at compile time, before any dynamic initialiser
 * runs.
 */
#include "model/core/global_events.h"

namespace gm {

constinit const GlobalEvents GLOBAL_EVENT;

}  // namespace gm
