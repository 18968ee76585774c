/*
 * Reads a list of categories, each a map from actions to keys, into one flat list of bindings that
 * remember the position of their category.
 */
#include "engine/input/Bindings.h"

#include "engine/data/Read.h"

namespace tarvock {

Asset<Bindings> Bindings::Load(const std::string& path) {
    const auto bindings = std::make_shared<Bindings>();
    const DataNode categories = Use<Resources>().Yaml(path);
    for (int category = 0; category < std::ssize(categories.Items()); ++category) {
        for (const auto& [action, keys] : categories.Items()[category].Entries()) {
            Binding& binding = bindings->all.emplace_back(Binding{action.Text(), category});
            if (keys.IsMap()) {
                keys.AllowKeys({"positive", "negative"});
                binding.negative = keys["negative"].As<std::vector<Key>>();
            }
            // Keys given without a map all count as positive; only the map form can name negative
            // ones.
            binding.positive = (keys.IsMap() ? keys["positive"] : keys).As<std::vector<Key>>();
        }
    }
    return bindings;
}

}  // namespace tarvock
