/*
 * Gives the stages and outcomes of a service, from its availability check to its result, one
 * shared type with a printable name for each value.
 */
#pragma once

#include "platform/storage/EnumNames.h"

namespace Base {

/// How far a service has got.
enum class FirebaseStatus {
    UnAvailable,
    Checking,
    Available,
    Initialing,
    Initialized,
    Getting,
    Completed,
    Faulted,
    Canceled,
    TimeOut,
    NoInternet,
    UnkownError,
    Success,
    Fetching,
    Pending,
};
// The words follow the order of the enumerators, so a new value needs its word at the same
// position in both lists.
constexpr EnumNames NamesOf(FirebaseStatus) {
    return {"FirebaseStatus",
            "UnAvailable Checking Available Initialing Initialized Getting Completed Faulted "
            "Canceled TimeOut NoInternet UnkownError Success Fetching Pending"};
}

} // namespace Base
