/*
 * Checks the reader and writer of a binary record format against streams put together by hand from
 * small string builders. Leaf and Tree name their members through one Fields method, which serves
 * both directions. The builders return plain byte strings that are joined in stream order, and
 * Stream adds the header and the end. Well-formed streams must give the expected values, and
 * damaged or hostile ones must throw Nrbf::Error with a fitting message.
 */
#include "platform/storage/nrbf/Nrbf.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct Leaf {
    std::string text;

    static constexpr auto kTypeName = "Leaf";
    void Fields(RecordView& fields) { fields("text", text); }
};

struct Tree {
    // Differs from zero, so that a test can tell a default left alone from a value that was read.
    int age = 9;
    std::optional<Leaf> top;
    std::vector<Leaf> leaves;

    static constexpr auto kTypeName = "Tree";
    void Fields(RecordView& fields) {
        fields("age", age);
        fields("top", top);
        fields("leaves", leaves);
    }
};

// Streams are spelled out here from the published format, without the writer's help.
std::string Int(int32_t value) {
    // The length is given explicitly because small numbers contain zero bytes, which would
    // otherwise end the string.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Writes the length as one byte, which suffices for texts below 128 bytes. Longer ones need
// several length bytes and are spelled out where they are used.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

std::string Stream(const std::string& records, int rootId = 1) {
    // The s suffix keeps the leading zero byte; a plain literal would be taken as an empty string.
    return "\0"s + Int(rootId) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

/// The start of an object with one member that may hold any record.
std::string Object(int id, const std::string& type, const std::string& member) {
    // Ends where the member's value belongs, so the caller has to append a record for it.
    return "\x05" + Int(id) + Text(type) + Int(1) + Text(member) + "\x02" + Int(2);
}

std::string Reference(int id) {
    return "\x09" + Int(id);
}

// Passes the index to the piece, so that repeated objects can have ids of their own.
std::string Repeat(int count, const std::function<std::string(int)>& piece) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += piece(i);
    return all;
}

/// A tree whose list claims `size` items and has the array with id 4.
std::string TreeWithList(int size) {
    // Only refers to the array; the caller appends the array itself after this.
    return Object(1, "Tree", "leaves") + "\x04" + Int(3) +
           Text("System.Collections.Generic.List`1[[Leaf, Any]]") + Int(2) + Text("_items") +
           Text("_size") + "\x02\0\x08"s + Reference(4) + Int(size);
}

Tree Read(const std::string& bytes) {
    Tree tree;
    // Errors are not caught here but passed on, which the tests of broken streams rely on.
    EXPECT_TRUE(Nrbf::Read(bytes, RecordView::Of(tree)));
    return tree;
}

TEST(Nrbf, WritesThePublishedFormat) {
    // At 200 bytes the text needs a two-byte length: 0xc8 holds the low seven bits, 72, plus a
    // mark that more follows, and 0x01 adds 128.
    Leaf leaf{std::string(200, 'x')};
    const std::string library = "Okandra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_EQ(Nrbf::Write(RecordView::Of(leaf)),
              Stream("\x0c" + Int(2) + Text(library) + "\x05" + Int(1) + Text("Leaf") + Int(1) +
                     Text("text") + "\x01" + Int(2) + "\x06" + Int(3) + "\xc8\x01" + leaf.text));
}

TEST(Nrbf, ReadsBackAWholeStreamAndNoShorterOne) {
    Tree tree{-4, std::nullopt, {{"é"}, {""}, {"c"}}};
    const std::string bytes = Nrbf::Write(RecordView::Of(tree));

    // What follows the end of the stream is ignored.
    const Tree read = Read(bytes + "left over from a longer save");
    EXPECT_EQ(read.age, -4);
    EXPECT_FALSE(read.top);
    ASSERT_EQ(read.leaves.size(), 3u);
    EXPECT_EQ(read.leaves[0].text + read.leaves[1].text + read.leaves[2].text, "éc");

    // Cuts the stream at each possible length, from nothing to one byte short.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Read(bytes.substr(0, length)), Nrbf::Error) << length;
}

TEST(Nrbf, PassesOverUnknownMembersAndKeepsDefaultsForMissingOnes) {
    const std::string aDouble = "\x08\x06" + Int(0) + Int(0);
    EXPECT_EQ(Read(Stream(Object(1, "Tree", "height") + aDouble)).age, 9);

    // The array has four places but the list claims two, and the list's size decides. Both leaves
    // come from one object, the second by reference.
    const std::string twoLeavesInFour =
        "\x10" + Int(4) + Int(4) + Object(5, "Leaf", "text") + "\x0a" + Reference(5) + "\x0d\x02";
    EXPECT_EQ(Read(Stream(TreeWithList(2) + twoLeavesInFour)).leaves.size(), 2u);

    Tree tree;
    // A root id of zero means there is no root: the read returns false. A root that is named but
    // absent throws instead, as the first case of the next test shows.
    EXPECT_FALSE(Nrbf::Read(Stream("", 0), RecordView::Of(tree)));
}

TEST(Nrbf, RefusesHostileStreams) {
    const std::string tree = Object(1, "Tree", "top");
    // The length bytes stand for 4 * 128 * 128 = 65536, the size of the text. Named a thousand
    // times, it would grow to some 65 million bytes from a stream of about 71 thousand, so the
    // limit has to count what is built and not what is read.
    const std::string longText = "\x06" + Int(6) + "\x80\x80\x04" + std::string(1 << 16, 'x');
    const struct {
        std::string records;
        const char* complaint;
    } cases[] = {
        // A root named in the header that the stream lacks, or that is no object.
        {"", "missing"},
        {"\x06" + Int(1) + Text("Tree"), "missing or of the wrong kind"},
        {Object(1, "System.Diagnostics.Process", "top") + "\x0a", "not a Tree"},
        {tree + Object(2, "Gadget", "text") + "\x0a", "top: an object is not a Leaf"},
        {tree + Reference(1), "top: an object is not a Leaf"},
        {tree + Reference(77), "missing"},
        {tree + Object(1, "Leaf", "text") + "\x0a", "two objects"},
        {tree + "\x01" + Int(2) + Int(2), "not described"},
        {Object(1, "Tree", "age") + "\x06" + Int(2) + Text("old"), "age: a value has the wrong"},
        {"\x06" + Int(1) + "\xff\xff\xff\xff\x07", "ends too early"},
        {"\x05" + Int(1) + Text("Tree") + Int(INT32_MAX), "too large"},
        {"\x10" + Int(1) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX), "too large"},
        {"\x10" + Int(1) + Int(-1), "too large"},
        {"\x10" + Int(1) + Int(2) + "\x0e" + Int(INT32_MAX), "overflows"},
        {tree + Repeat(5000, [](int i) { return "\x01" + Int(i + 2) + Int(1); }), "too deeply"},
        {TreeWithList(9) + "\x10" + Int(4) + Int(0), "longer than its array"},
        // One long text, named a thousand times.
        {TreeWithList(1000) + Object(5, "Leaf", "text") + longText + "\x10" + Int(4) + Int(1000) +
             Repeat(1000, [](int) { return Reference(5); }),
         "too large"},
    };
    for (const auto& [records, complaint] : cases) {
        try {
            Read(Stream(records));
            // Reached only if nothing was thrown. An exception of another type is not caught and
            // fails the test as well.
            ADD_FAILURE() << "accepted a stream that should give: " << complaint;
        } catch (const Nrbf::Error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, error.what());
        }
    }
}

} // namespace
