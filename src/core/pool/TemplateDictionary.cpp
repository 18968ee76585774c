/*
 * Finds a template by exact key in a map that is also registered as a field of the type; a lookup
 * never adds an entry.
 */
#include "core/pool/TemplateDictionary.h"

#include "engine/data/Type.h"

namespace tarvock {

void TemplateDictionary::Describe(Type<TemplateDictionary>& type) {
    type.Field("Templates", &TemplateDictionary::Templates);
}

Asset<Template> TemplateDictionary::GetTemplateByKey(const std::string& key) const {
    const auto found = Templates.find(key);
    return found == Templates.end() ? nullptr : found->second;
}

}  // namespace tarvock
