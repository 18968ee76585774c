/*
 * Checks how DataNode::Parse reads YAML by turning each outcome into a string that can be
 * compared. Shape flattens a parsed tree into one line, and ErrorOf gives the message of the
 * DataError that a bad text raises. Good and bad texts sit in tables whose loops print the
 * offending YAML on a mismatch, and a further test asks single nodes for the line they came from.
 */
#include <gmock/gmock.h>

#include "engine/data/DataNode.h"

namespace tarvock {
namespace {

using testing::HasSubstr;

/// The node in one line: maps as {name: value}, lists as [a, b], nothing as ~, line breaks as \n.
std::string Shape(const DataNode& node) {
    if (node.IsText()) {
        std::string text;
        // Both arms are std::string because the conditional needs one type. Only line breaks are
        // spelled out, so a tab stays a real tab, as the expected "one\ttwo" relies on.
        for (char c : node.Text()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        return text;
    }
    std::string shape;
    if (node.IsList()) {
        for (const DataNode& item : node.Items()) shape += (shape.empty() ? "" : ", ") + Shape(item);
        return "[" + shape + "]";
    }
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            shape += (shape.empty() ? "" : ", ") + key.Text() + ": " + Shape(value);
        }
        return "{" + shape + "}";
    }
    return "~";
}

// Other exception types pass through and fail the test. "no error" contains none of the expected
// messages, so a bad text that parses quietly fails too.
std::string ErrorOf(const std::string& yaml) {
    try {
        DataNode::Parse(yaml, "T.yaml");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(YamlTest, ReadsTheYamlThatDataIsWrittenIn) {
    // Folding can be followed in the "text" case: the single break after "one" becomes a space,
    // while the blank line before "three" becomes one line break. The byte order mark is a literal
    // of its own because the "a" after it would otherwise be read as another hex digit of \xBF.
    const std::pair<std::string, std::string> cases[] = {
        {"", "~"},
        {"a:\n  b: 1\nc:\n- x\n- y\nd:\ne: ~", "{a: {b: 1}, c: [x, y], d: ~, e: ~}"},
        {"- k: 1\n  j: 2\n- - p\n  - q\n-\n  r", "[{k: 1, j: 2}, [p, q], r]"},
        {"{for: 0.16,\n   show: [Send: dead, ~, 'it''s', {}]}  # flow over lines",
         "{for: 0.16, show: [{Send: dead}, ~, it's, {}]}"},
        {"a: \"one\\ttwo\\n\\u00e9\\\"\"\nb: 'x\n\n  y'\n\"c d\": \"e\n  f\"",
         "{a: one\ttwo\\né\", b: x\\ny, c d: e f}"},
        {"map: |\n  ..\n   .x\n\nkeep: |+\n  k\n\nstrip: |-\n  s\nlast: |\n  l",
         "{map: ..\\n .x\\n, keep: k\\n\\n, strip: s, last: l}"},
        {"a: b#c # a note\n# a line of its own\nurl: http://x:8/y \nother words: [a:b, -1]",
         "{a: b#c, url: http://x:8/y, other words: [a:b, -1]}"},
        {"text: one\n  two\n\n  three\nnext: 1", "{text: one two\\nthree, next: 1}"},
        {"\xEF\xBB\xBF"
         "a: 1\r\nb: |\r\n  x\r\n",
         "{a: 1, b: x\\n}"},
    };
    for (const auto& [yaml, shape] : cases) EXPECT_EQ(Shape(DataNode::Parse(yaml, "T.yaml")), shape) << yaml;
}

TEST(YamlTest, EveryNodeKnowsItsLine) {
    const DataNode root = DataNode::Parse("\n# a note\nlist:\n  - a\n  - {k:\n      v}\nempty:\n", "T.yaml");
    const auto lineOf = [](const DataNode& node) {
        try {
            node.Fail("here");
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        // Reached only if Fail returns; the empty string then matches no expectation.
        return std::string();
    };
    EXPECT_EQ(lineOf(root), "T.yaml:3: here");
    EXPECT_EQ(lineOf(root["list"].Items()[1]), "T.yaml:5: here");
    EXPECT_EQ(lineOf(root["list"].Items()[1]["k"]), "T.yaml:6: here");
    EXPECT_EQ(lineOf(root["empty"]), "T.yaml:7: here");
}

TEST(YamlTest, RefusesWhatItCannotReadWithItsLine) {
    // Text or a list that is never closed is blamed on the line where it opens. The 100000
    // brackets need a depth limit in the parser, since nesting that deep could otherwise exhaust
    // the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\n\tb: 2", "T.yaml:2: a tab indents this line"},
        {"a:\n  b: 1\n    c: 2", "T.yaml:3: \"c: 2\" is indented deeper"},
        {"  a: 1\nb: 2", "T.yaml:2: \"b: 2\" is not inside anything above it"},
        {"a: 1\na: 2", "T.yaml:2: \"a\" is given twice"},
        {"a: {b: 1, b: 2}", "T.yaml:1: \"b\" is given twice"},
        {"a: b: c", "T.yaml:1: unexpected \": c\""},
        {"a: - b", "T.yaml:1: a list cannot begin"},
        {"\na: [1, 2", "T.yaml:2: \"]\" is missing"},
        {"a: {b: [1}", "T.yaml:1: expected \",\" or \"]\""},
        {"a: \"open\nb: 1", "T.yaml:1: this quoted text has no end"},
        {"a: \"\\q\"", "T.yaml:1: unknown escape"},
        {"a: &x 1", "T.yaml:1: anchors and aliases"},
        {"a: !x 1", "T.yaml:1: tags"},
        {"a: >\n  folded", "T.yaml:1: folded text"},
        {"a: @b", "T.yaml:1: \"@b\" cannot begin a value"},
        {std::string(100000, '['), "T.yaml:1: this is nested too deeply"},
    };
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), HasSubstr(error)) << yaml;
}

}  // namespace
}  // namespace tarvock
