#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// What `state` prints and `expect` tests. A field whose owner does not exist just now is null.
nlohmann::ordered_json ReadState();

} // namespace playtest
