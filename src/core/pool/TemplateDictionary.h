#pragma once

#include "engine/data/Template.h"

namespace tarvock {

/// The templates that an object's graph can spawn by key.
class TemplateDictionary final : public Component {
public:
    std::map<std::string, Asset<Template>> Templates;

    static void Describe(Type<TemplateDictionary>& type);

    /// Null for an unknown key.
    Asset<Template> GetTemplateByKey(const std::string& key) const;
};

}  // namespace tarvock
