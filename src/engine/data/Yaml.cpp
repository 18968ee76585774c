// Reads the YAML that the data files are written in: block maps and lists, flow maps and lists, plain and quoted
// text, literal blocks ("|") and comments. What else YAML has (anchors, tags, folded blocks, several documents) is
// refused with the line where it stands. It reads a file in one pass and keeps the line of every node.

#include <algorithm>

#include "engine/data/DataNode.h"

namespace tarvock {
namespace {

/// Deeper than this, a file is taken for damaged rather than parsed on until the stack runs out.
constexpr int kDeepest = 200;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Peek gives '\0' past the end, so the end of the text counts as the end of a line here.
bool IsBreakOrEnd(char c) {
    return c == '\n' || c == '\0';
}

bool IsFlowIndicator(char c) {
    return c == ',' || c == '[' || c == ']' || c == '{' || c == '}';
}

bool IsNullWord(std::string_view text) {
    return text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// How the text ends after a literal block's last line.
enum class Chomping { Clip, Strip, Keep };

}  // namespace

// A recursive descent over one text with a single cursor, made of position, lineStart and line. A
// line break must be passed with Advance, which keeps the line number and the column right; a bare
// step of position is for characters that are no break. Block methods decide nesting by comparing
// Column with the indentation they are given, flow methods by brackets alone. The text is only
// viewed, so it must outlive the parser.
class YamlParser {
public:
    YamlParser(std::string_view text, std::string fileName)
        : text(text), file(std::make_shared<const std::string>(std::move(fileName))) {
        // Skips a UTF-8 byte order mark and moves lineStart with it, so that the first character
        // still stands at column 0.
        if (this->text.starts_with("\xEF\xBB\xBF")) position = lineStart = 3;
    }

    DataNode Document() {
        SkipToContent();
        if (AtEnd()) return Null(1);
        // With -1 as parent, a node at column 0 counts as indented deeper. What is left afterwards
        // belongs to nothing: in "- a" followed by "b" at column 0, the list ends before "b" and
        // the parse fails there.
        DataNode root = BlockNode(-1);
        SkipToContent();
        if (!AtEnd()) Fail("\"{}\" is not inside anything above it", RestOfLine());
        return root;
    }

private:
    using Kind = DataNode::Kind;

    // The cursor.

    char Peek(std::size_t ahead = 0) const { return position + ahead < text.size() ? text[position + ahead] : '\0'; }
    bool AtEnd() const { return position >= text.size(); }
    int Column() const { return static_cast<int>(position - lineStart); }
    void Advance() {
        if (Peek() == '\n') {
            ++line;
            lineStart = position + 1;
        }
        ++position;
    }
    void SkipBlanks() {
        while (IsBlank(Peek())) ++position;
    }
    /// A comment begins with "#" at the start of a line or after a blank.
    bool AtComment() const { return Peek() == '#' && (position == lineStart || IsBlank(text[position - 1])); }
    bool AtLineEnd() const { return IsBreakOrEnd(Peek()) || AtComment(); }
    void SkipComment() {
        if (AtComment()) {
            while (!IsBreakOrEnd(Peek())) ++position;
        }
    }
    /// Past blanks, comments and empty lines, to the next thing written. Block structure is indented by spaces.
    void SkipToContent() {
        for (;;) {
            const std::size_t begin = position;
            SkipBlanks();
            SkipComment();
            if (Peek() != '\n') {
                // A tab matters only where it could decide the nesting: on a line that is scanned
                // from its start and holds something. Blank and comment lines with tabs pass, and
                // so does a tab after "name:", where begin is not lineStart.
                if (!AtEnd() && begin == lineStart && text.substr(begin, position - begin).find('\t') != npos) {
                    Fail("a tab indents this line; indent with spaces");
                }
                return;
            }
            Advance();
        }
    }
    /// Past blanks, comments and line breaks, inside brackets.
    void SkipFlowSpace() {
        for (;;) {
            SkipBlanks();
            SkipComment();
            if (Peek() != '\n') return;
            Advance();
        }
    }
    std::string_view RestOfLine() const {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        return text.substr(position, end - position);
    }

    // Nodes.

    DataNode Null(int where) const { return DataNode::Written(file, where, Kind::Null, {}, {}, {}); }
    DataNode Text(int where, std::string value) const {
        return DataNode::Written(file, where, Kind::Text, std::move(value), {}, {});
    }
    // Only unquoted text can become null: a bare ~ gives a null, while a quoted one goes through
    // Text and stays a string.
    DataNode Plain(int where, std::string value) const {
        return IsNullWord(value) ? Null(where) : Text(where, std::move(value));
    }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        // A null node made for the current line lends its own Fail, so errors of the parser and of
        // nodes read later are reported the same way.
        Null(line).Fail(format, std::forward<Args>(args)...);
    }

    /// Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(YamlParser& parser) : parser(parser) {
            // BlockNode and Flow each hold a Nesting, and all recursion passes through one of
            // them, so this bounds the stack for blocks and brackets together. Level 200 still
            // passes, level 201 fails.
            if (++parser.depth > kDeepest) parser.Fail("this is nested too deeply");
        }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --parser.depth; }

    private:
        YamlParser& parser;
    };

    // Block structure. `parent` is the indentation of what holds the node; the node's lines are indented deeper.

    bool AtListEntry() const { return Peek() == '-' && (IsBlank(Peek(1)) || IsBreakOrEnd(Peek(1))); }

    /// The node at the cursor, which stands at its own column.
    DataNode BlockNode(int parent) {
        const Nesting nesting(*this);
        // The node's own column, not parent, becomes the indentation of a list or map: in "- a: 1"
        // the map begins at column 2, and its next name must stand there too.
        if (AtListEntry()) return BlockList(Column());
        if (KeyAhead()) return BlockMap(Column());
        return ValueOnLine(parent);
    }

    /// The value after a "-" or a name's ":" that ends its line, written on the lines below.
    DataNode ValueBelow(int parent, int introducedOn, bool listMayAlign) {
        SkipToContent();
        // A list may stand at the column of its name, as with "items:" above "- a". For an entry
        // of a list this is not allowed, since a "-" at that column is the next entry and leaves
        // this one null.
        const bool deeper = Column() > parent || (listMayAlign && Column() == parent && AtListEntry());
        if (AtEnd() || !deeper) return Null(introducedOn);
        return BlockNode(parent);
    }

    DataNode BlockList(int indent) {
        const int begin = line;
        std::vector<DataNode> items;
        do {
            const int entryLine = line;
            ++position;
            SkipBlanks();
            items.push_back(AtLineEnd() ? ValueBelow(indent, entryLine, false) : BlockNode(indent));
            SkipToContent();
        } while (!AtEnd() && Column() == indent && AtListEntry());
        // A line further left ends the list and is left to the caller; one further right, such as
        // "x" at column 2 below "- [1]", fits nothing.
        if (!AtEnd() && Column() > indent) Fail("\"{}\" is indented deeper than the list above it", RestOfLine());
        return DataNode::Written(file, begin, Kind::List, {}, std::move(items), {});
    }

    DataNode BlockMap(int indent) {
        const int begin = line;
        std::vector<DataNode::Entry> entries;
        for (;;) {
            if (!KeyAhead()) Fail("expected a name and a colon, found \"{}\"", RestOfLine());
            DataNode key = Key();
            const int keyLine = line;
            ++position;
            SkipBlanks();
            // ValueOnLine, not BlockNode, because a map cannot begin here: "a: b: c" reads "b" and
            // then fails at ": c".
            DataNode value = AtLineEnd() ? ValueBelow(indent, keyLine, true) : ValueOnLine(indent);
            AddEntry(entries, std::move(key), std::move(value));
            SkipToContent();
            if (AtEnd() || Column() < indent) break;
            if (Column() > indent) Fail("\"{}\" is indented deeper than the names above it", RestOfLine());
        }
        return DataNode::Written(file, begin, Kind::Map, {}, {}, std::move(entries));
    }

    void AddEntry(std::vector<DataNode::Entry>& entries, DataNode key, DataNode value) const {
        // Makes sure that there is text to compare below. Names are compared as decoded, so a name
        // with quotes equals the same one without. An unquoted null word used as a name in
        // brackets arrives as a null and is refused here.
        if (!key.IsText()) key.Fail("a name must be a single value");
        const bool given =
            std::ranges::any_of(entries, [&](const auto& entry) { return entry.key.Text() == key.Text(); });
        if (given) key.Fail("\"{}\" is given twice", key.Text());
        entries.push_back({std::move(key), std::move(value)});
    }

    /// Whether the line from the cursor on begins with a name and a colon.
    bool KeyAhead() const {
        // Only looks ahead; the cursor stays. The colon must be followed by a blank or the end of
        // the line, so "10:30" is no name, and a "#" after a blank ends the search because a
        // comment begins there.
        std::size_t at = position;
        const char first = Peek();
        if (first == '"' || first == '\'') {
            at = QuoteEnd(at);
            if (at == npos) return false;
            for (++at; at < text.size() && IsBlank(text[at]); ++at) {
            }
            return at < text.size() && text[at] == ':' && IsSeparated(at + 1);
        }
        if (!MayBeginPlain(false)) return false;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            if (text[at] == '#' && IsBlank(text[at - 1])) return false;
            if (text[at] == ':' && IsSeparated(at + 1)) return true;
        }
        return false;
    }
    /// Where the quoted text that begins at `at` ends on its line, or `npos`.
    std::size_t QuoteEnd(std::size_t at) const {
        const char quote = text[at];
        for (++at; at < text.size() && text[at] != '\n'; ++at) {
            // Escaped and doubled quotes are stepped over in pairs: in 'it''s' the quotes at
            // offsets 3 and 4 are passed and the one at 6 is returned.
            const bool doubled = quote == '\'' && at + 1 < text.size() && text[at + 1] == '\'';
            if ((quote == '"' && text[at] == '\\') || (text[at] == quote && doubled)) {
                ++at;
            } else if (text[at] == quote) {
                return at;
            }
        }
        return npos;
    }
    bool IsSeparated(std::size_t at) const { return at >= text.size() || IsBlank(text[at]) || text[at] == '\n'; }

    /// A name in a block map, up to its colon.
    DataNode Key() {
        // Call this only after KeyAhead has returned true. The loop for plain names has no test
        // for the end of the text and stops only at the colon that KeyAhead found. The cursor is
        // left on that colon, which BlockMap steps over.
        if (Peek() == '"' || Peek() == '\'') {
            DataNode key = Quoted();
            SkipBlanks();
            return key;
        }
        const int where = line;
        const std::size_t begin = position;
        while (!(Peek() == ':' && IsSeparated(position + 1))) ++position;
        std::size_t end = position;
        while (end > begin && IsBlank(text[end - 1])) --end;
        return Text(where, std::string(text.substr(begin, end - begin)));
    }

    /// A value that begins on the line of its name or its "-", and has nothing after it but a comment.
    DataNode ValueOnLine(int parent) {
        DataNode value;
        const char first = Peek();
        if (first == '|') return Literal(parent);
        if (first == '>') Fail("folded text (\">\") is not read here; write it as \"|\"");
        if (first == '[' || first == '{') {
            value = Flow();
        } else if (first == '"' || first == '\'') {
            value = Quoted();
        } else if (AtListEntry()) {
            Fail("a list cannot begin on the line of a name");
        } else {
            value = PlainInBlock(parent);
        }
        SkipBlanks();
        if (!AtLineEnd()) Fail("unexpected \"{}\"", RestOfLine());
        return value;
    }

    /// Refuses what YAML gives another meaning at the start of plain text.
    bool MayBeginPlain(bool inFlow) const {
        const char first = Peek();
        if (std::string_view("[]{},#&*!|>'\"%@`").find(first) != npos) return false;
        if (first == '-' || first == '?' || first == ':') {
            // "-5" is plain text, while "- 5" is a list entry. In brackets, a "-" right before a
            // comma or a bracket is refused too.
            const char next = Peek(1);
            return !(IsBlank(next) || IsBreakOrEnd(next) || (inFlow && IsFlowIndicator(next)));
        }
        return !IsBreakOrEnd(first);
    }

    void RefuseAsPlain() const {
        const char first = Peek();
        if (first == '&' || first == '*') Fail("anchors and aliases (\"{}\") are not read here", first);
        if (first == '!') Fail("tags (\"!\") are not read here");
        Fail("\"{}\" cannot begin a value; put it in quotes", RestOfLine());
    }

    /// Plain text, which lines indented deeper than `parent` continue.
    DataNode PlainInBlock(int parent) {
        if (!MayBeginPlain(false)) RefuseAsPlain();
        const int where = line;
        std::string value(PlainLine(false));
        for (;;) {
            // The search for a continuation may cross several lines, so the whole cursor is kept
            // and put back when there is none. What was found instead, such as a comment or the
            // next name, is then read by the caller as if untouched.
            const std::size_t mark = position;
            const int markLine = line;
            const std::size_t markLineStart = lineStart;
            SkipBlanks();
            if (AtComment() || Peek() != '\n') {
                position = mark;
                break;
            }
            int breaks = 0;
            while (Peek() == '\n') {
                Advance();
                SkipBlanks();
                ++breaks;
            }
            // A deeper line that holds a name is not swallowed into the text: with "c: d" at
            // column 2 below "a: b", the value stays "b" and BlockMap then refuses that line as
            // too deep.
            if (AtEnd() || Column() <= parent || AtComment() || AtListEntry() || KeyAhead()) {
                position = mark;
                line = markLine;
                lineStart = markLineStart;
                break;
            }
            // One break joins the lines with a space; more of them leave one fewer than were read,
            // so "a", an empty line and "b" give "a\nb".
            value += breaks == 1 ? std::string(" ") : std::string(breaks - 1, '\n');
            value += PlainLine(false);
        }
        return Plain(where, std::move(value));
    }

    /// Plain text up to where it ends on this line, without the blanks after it.
    std::string_view PlainLine(bool inFlow) {
        const std::size_t begin = position;
        for (; !IsBreakOrEnd(Peek()); ++position) {
            // A "#" within a word stays, as in "a#b". A colon ends the text only before a blank,
            // the end of the line or, in brackets, one of their marks.
            if (AtComment()) break;
            if (Peek() == ':' && (IsSeparated(position + 1) || (inFlow && IsFlowIndicator(Peek(1))))) break;
            if (inFlow && IsFlowIndicator(Peek())) break;
        }
        std::size_t end = position;
        while (end > begin && IsBlank(text[end - 1])) --end;
        return text.substr(begin, end - begin);
    }

    /// "|", "|-" or "|+", and the lines below it indented deeper than `parent`, kept as they stand.
    DataNode Literal(int parent) {
        const int where = line;
        ++position;
        Chomping chomping = Chomping::Clip;
        int indent = 0;
        for (; !IsBlank(Peek()) && !IsBreakOrEnd(Peek()); ++position) {
            if (Peek() == '-' || Peek() == '+') {
                chomping = Peek() == '-' ? Chomping::Strip : Chomping::Keep;
            } else if (Peek() >= '1' && Peek() <= '9') {
                // The digit counts from the parent's indentation, or from 0 at the top level: "|2"
                // under a name at column 2 asks for 4 spaces. This lets the first line begin with
                // spaces of its own.
                indent = std::max(parent, 0) + (Peek() - '0');
            } else {
                Fail("unexpected \"{}\" after \"|\"", Peek());
            }
        }
        SkipBlanks();
        if (!AtLineEnd()) Fail("unexpected \"{}\" after \"|\"", RestOfLine());
        SkipComment();
        if (!AtEnd()) Advance();
        return Text(where, LiteralLines(parent, indent, chomping));
    }

    std::string LiteralLines(int parent, int indent, Chomping chomping) {
        std::string value;
        while (!AtEnd()) {
            const std::size_t end = std::min(text.find('\n', position), text.size());
            const std::string_view row = text.substr(position, end - position);
            const std::size_t spaces = std::min(row.find_first_not_of(' '), row.size());
            const bool isEmpty = spaces == row.size();
            if (indent == 0 && !isEmpty) indent = static_cast<int>(spaces);
            // The position has not moved yet, so the line that ends the block is left whole for
            // the caller. Empty lines never end it, however short they are.
            if (!isEmpty && (static_cast<int>(spaces) < indent || indent <= parent)) break;
            if (row.size() > static_cast<std::size_t>(indent)) value += row.substr(indent);
            position = end;
            if (AtEnd()) break;
            value += '\n';
            Advance();
        }
        // For "a\nb\n\n" kept is 2: Strip cuts to 3 characters, Clip to 4 with one break, and Keep
        // leaves all 5. The min covers a text that ends without a break. With nothing but breaks,
        // kept + 2 would wrap to 1 and leave one, so that case is cleared first.
        const std::size_t kept = value.find_last_not_of('\n');
        if (kept == npos && chomping != Chomping::Keep) {
            value.clear();
        } else if (chomping == Chomping::Strip) {
            value.resize(kept + 1);
        } else if (chomping == Chomping::Clip) {
            value.resize(std::min(value.size(), kept + 2));
        }
        return value;
    }

    // Quoted text.

    DataNode Quoted() {
        const int where = line;
        const char quote = Peek();
        ++position;
        std::string value;
        for (;;) {
            const char c = Peek();
            // Reports the line where the quote opened, since the cursor is by now at the end of
            // the file.
            if (AtEnd()) Null(where).Fail("this quoted text has no end");
            // Must be tested before the closing quote, or 'it''s' would end after "it".
            if (c == quote && quote == '\'' && Peek(1) == '\'') {
                value += '\'';
                position += 2;
            } else if (c == quote) {
                ++position;
                return Text(where, std::move(value));
            } else if (c == '\\' && quote == '"') {
                Escape(value);
            } else if (c == '\n') {
                FoldQuotedLines(value);
            } else {
                value += c;
                ++position;
            }
        }
    }

    /// A line break in quoted text is a blank, and each empty line after it a line break.
    void FoldQuotedLines(std::string& value) {
        while (!value.empty() && IsBlank(value.back())) value.pop_back();
        int breaks = 0;
        while (Peek() == '\n') {
            Advance();
            SkipBlanks();
            ++breaks;
        }
        value += breaks == 1 ? std::string(" ") : std::string(breaks - 1, '\n');
    }

    void Escape(std::string& value) {
        ++position;
        const char c = Peek();
        ++position;
        switch (c) {
            case '0':
                value += '\0';
                return;
            case 'a':
                value += '\a';
                return;
            case 'b':
                value += '\b';
                return;
            case 't':
            case '\t':
                value += '\t';
                return;
            case 'n':
                value += '\n';
                return;
            case 'v':
                value += '\v';
                return;
            case 'f':
                value += '\f';
                return;
            case 'r':
                value += '\r';
                return;
            case 'e':
                value += '\x1b';
                return;
            case ' ':
            case '"':
            case '/':
            case '\\':
                value += c;
                return;
            case 'x':
                // The digits name a code point, not a byte: \xe9 adds the two UTF-8 bytes C3 A9.
                return AppendCodePoint(value, HexDigits(2));
            case 'u':
                return AppendCodePoint(value, HexDigits(4));
            case 'U':
                return AppendCodePoint(value, HexDigits(8));
            case '\n':
                // Steps back so that Advance sees the break and counts the line. The break and the
                // indentation after it add nothing, which joins the two lines directly.
                --position;
                Advance();
                SkipBlanks();
                return;
            default:
                Fail("unknown escape \"\\{}\"", c);
        }
    }

    char32_t HexDigits(int count) {
        char32_t code = 0;
        for (int digit = 0; digit < count; ++digit, ++position) {
            const char c = Peek();
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            // The closing quote is no digit either, so an escape that is too short fails here
            // instead of running past it.
            if (value < 0) Fail("expected {} hexadecimal digits after the escape", count);
            code = code * 16 + static_cast<char32_t>(value);
        }
        return code;
    }

    void AppendCodePoint(std::string& value, char32_t code) const {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("there is no character {:x}", +code);
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (code < 0x80) {
            value += byte(code);
        } else if (code < 0x800) {
            value += {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            value += {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
        } else {
            value += {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)), byte(0x80 | ((code >> 6) & 0x3F)),
                      byte(0x80 | (code & 0x3F))};
        }
    }

    // Flow structure: [a, b] and {name: value}, over as many lines as they like.

    DataNode Flow() {
        const Nesting nesting(*this);
        // A text that ends right after an opening bracket or a comma gets here, because Peek then
        // gives '\0' and the loops of FlowList and FlowMap ask for one more item.
        if (AtEnd()) Fail("the brackets are not closed");
        const char first = Peek();
        if (first == '[') return FlowList();
        if (first == '{') return FlowMap();
        if (first == '"' || first == '\'') return Quoted();
        if (!MayBeginPlain(true)) RefuseAsPlain();
        const int where = line;
        return Plain(where, std::string(PlainLine(true)));
    }

    DataNode FlowList() {
        const int begin = line;
        std::vector<DataNode> items;
        ++position;
        // Space is skipped before each test for the bracket, so an empty list and a comma before
        // the closing bracket are both accepted: "[a, ]" has one item. Both ways out of the loop
        // leave the cursor on the bracket.
        for (SkipFlowSpace(); Peek() != ']'; SkipFlowSpace()) {
            DataNode item = Flow();
            SkipFlowSpace();
            if (Peek() == ':') item = FlowPair(std::move(item));
            items.push_back(std::move(item));
            if (!EndOfFlowItem(']')) break;
        }
        ++position;
        return DataNode::Written(file, begin, Kind::List, {}, std::move(items), {});
    }

    DataNode FlowMap() {
        const int begin = line;
        std::vector<DataNode::Entry> entries;
        ++position;
        for (SkipFlowSpace(); Peek() != '}'; SkipFlowSpace()) {
            if (Peek() == '[' || Peek() == '{') Fail("a name must be a single value");
            DataNode key = Flow();
            SkipFlowSpace();
            AddEntry(entries, std::move(key), FlowValue('}'));
            if (!EndOfFlowItem('}')) break;
        }
        ++position;
        return DataNode::Written(file, begin, Kind::Map, {}, {}, std::move(entries));
    }

    /// A name and its value standing in a list, as a map of one entry.
    DataNode FlowPair(DataNode key) {
        const int begin = line;
        std::vector<DataNode::Entry> entries;
        AddEntry(entries, std::move(key), FlowValue(']'));
        return DataNode::Written(file, begin, Kind::Map, {}, {}, std::move(entries));
    }

    /// After a name in brackets: the colon and the value, or nothing.
    DataNode FlowValue(char closing) {
        const int where = line;
        // A name without a colon is allowed: "{a, b: 1}" gives "a" the value null. After a quoted
        // name the colon needs no blank behind it, so {"a":1} can be read.
        if (Peek() != ':') return Null(where);
        ++position;
        SkipFlowSpace();
        DataNode value = Peek() != ',' && Peek() != closing ? Flow() : Null(where);
        SkipFlowSpace();
        return value;
    }

    /// Past the comma after an item; false at the closing bracket.
    bool EndOfFlowItem(char closing) {
        if (Peek() == ',') {
            ++position;
            return true;
        }
        if (Peek() == closing) return false;
        if (AtEnd()) Fail("\"{}\" is missing at the end", closing);
        Fail("expected \",\" or \"{}\", found \"{}\"", closing, RestOfLine());
    }

    static constexpr std::size_t npos = std::string_view::npos;

    std::string_view text;
    std::shared_ptr<const std::string> file;
    std::size_t position = 0;
    std::size_t lineStart = 0;
    int line = 1;
    int depth = 0;
};

DataNode DataNode::Parse(const std::string& yaml, std::string fileName) {
    // The parser knows only '\n' as a break, so each '\r' is dropped first; text that has none is
    // parsed without a copy. unixLines has to live until Document returns, since the parser only
    // views it.
    if (yaml.find('\r') == std::string::npos) return YamlParser(yaml, std::move(fileName)).Document();
    std::string unixLines = yaml;
    std::erase(unixLines, '\r');
    return YamlParser(unixLines, std::move(fileName)).Document();
}

}  // namespace tarvock
