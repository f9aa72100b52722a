#pragma once

#include "platform/scene/DateTime.h"

namespace DateTimeConverter {

/// 1 January 1999 when the text cannot be read.
DateTime ToDateTime(std::string_view time);

/// The time left as "04:09" or "03:04:09", with whole days dropped. Empty once it has come.
std::string ToCountDown(DateTime pointTime);

} // namespace DateTimeConverter
