#pragma once

#include "foundation/XString.h"

namespace marlinq {

// The numbered user texts (English). Empty text for a number without one.
kvx::XStringW LoadString(int number);

} // namespace marlinq
