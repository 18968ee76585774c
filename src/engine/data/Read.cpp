/*
 * Reads scalars, vectors, colours and layers out of data nodes, as the specialisations that
 * `DataNode::As` reaches through `Reader`. Compound values call `As` again for their parts, so a
 * bad part is reported at its own node. The checks rely on `Fail` not returning, since the code
 * after them uses the checked value.
 */
#include "engine/data/Read.h"

#include "engine/base/Strings.h"

namespace tarvock {
namespace {

template <class Number>
Number ReadNumber(const DataNode& node, std::string_view what) {
    const auto number = ParseNumber<Number>(node.Text());
    if (!number) node.Fail("expected {}, found \"{}\"", what, node.Text());
    return *number;
}

Color ReadHexColor(const DataNode& node) {
    std::string digits = node.Text().substr(node.Text().starts_with('#') ? 1 : 0);
    // Six digits mean full opacity: "ff8000" becomes "ff8000ff", whose last channel is 255 / 255 =
    // 1.
    if (digits.size() == 6) digits += "ff";
    // `std::stoi` would stop quietly at a wrong character and read "1g" as 1, so the digits are
    // checked first.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        node.Fail("expected a colour, found \"{}\"", node.Text());
    }
    // For "ff8000ff", channel 1 takes the digits "80", which give 128 / 255, about 0.5.
    const auto channel = [&](int index) { return std::stoi(digits.substr(2 * index, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

template <>
bool Reader<bool>::Read(const DataNode& node) {
    if (node.Text() != "true" && node.Text() != "false") node.Fail("expected true or false, found \"{}\"", node.Text());
    return node.Text() == "true";
}

template <>
int Reader<int>::Read(const DataNode& node) {
    return ReadNumber<int>(node, "a whole number");
}

template <>
float Reader<float>::Read(const DataNode& node) {
    return ReadNumber<float>(node, "a number");
}

template <>
double Reader<double>::Read(const DataNode& node) {
    return ReadNumber<double>(node, "a number");
}

template <>
std::string Reader<std::string>::Read(const DataNode& node) {
    return node.Text();
}

template <>
std::string_view Reader<std::string_view>::Read(const DataNode& node) {
    // The view owns no characters, so it must not outlive the text it came from.
    return node.Text();
}

template <>
Vec2 Reader<Vec2>::Read(const DataNode& node) {
    const auto& items = node.Items();
    if (items.size() != 2) node.Fail("expected [x, y]");
    return {items[0].As<float>(), items[1].As<float>()};
}

template <>
Color Reader<Color>::Read(const DataNode& node) {
    if (node.IsText()) return ReadHexColor(node);
    const auto channels = node.As<std::vector<float>>();
    if (channels.size() != 4) node.Fail("expected [red, green, blue, opacity]");
    return {channels[0], channels[1], channels[2], channels[3]};
}

template <>
Layer Reader<Layer>::Read(const DataNode& node) {
    const auto layer = Layer::Find(node.Text());
    if (!layer) node.Fail("unknown layer \"{}\"", node.Text());
    return *layer;
}

template <>
LayerMask Reader<LayerMask>::Read(const DataNode& node) {
    LayerMask mask;
    for (const DataNode& name : node.OneOrMany()) mask = mask | LayerMask::Of(name.As<Layer>());
    return mask;
}

void LoadFor(const DataNode& path, const std::function<void()>& load) {
    try {
        load();
    } catch (const DataError&) {
        // An error from inside the loaded data passes unchanged, so it keeps its own message
        // instead of being blamed on `path`.
        throw;
    } catch (const std::exception& error) {
        path.Fail("{}", error.what());
    }
}

}  // namespace tarvock
