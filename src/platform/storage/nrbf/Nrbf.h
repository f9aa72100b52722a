#pragma once

#include "platform/storage/Record.h"

#include <stdexcept>

/// Records in the published MS-NRBF object-graph format. Members carry the plain field names,
/// inherited ones included, and a list is a generic `List`.
namespace Nrbf {

/// The bytes are not a graph of the expected type.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Write(const RecordView& root);

/// Fills `root` from the graph at the start of `bytes`; false when the graph's root is null.
/// Missing and null members keep their values, and unknown ones are passed over. Nothing is created
/// but what `root`'s own fields call for, and time and memory are bounded whatever the input.
/// Throws Error, leaving `root` partly filled.
bool Read(std::string_view bytes, const RecordView& root);

} // namespace Nrbf
