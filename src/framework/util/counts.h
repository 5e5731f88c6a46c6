// Arithmetic on counts that a server sends, which may be any int.
#pragma once

namespace fw {

/// The sum, held at the ends of int.
int addSaturating(int a, int b);

}  // namespace fw
