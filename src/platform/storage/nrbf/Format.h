/*
 * Gives the reading and the writing side one set of tag values, so that what one puts the other
 * recognises. The enums are one byte wide, so a tag goes to or from the stream as it is.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The constants of [MS-NRBF] section 2.1.2.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they are");

// A byte without a name here can still be read into this type, so code that switches on it needs a
// default that refuses.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Position gives the value, so the order is part of the format.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryArrayType : uint8_t { Single, Jagged };

/// A list's class name goes on with its item type and that type's library.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

} // namespace Nrbf
