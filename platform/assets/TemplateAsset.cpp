/*
 * Builds through the registry at call time, so the data field is not passed along.
 */
#include "platform/assets/TemplateAsset.h"

#include "platform/scene/TemplateRegistry.h"

namespace wf {

GameObject* TemplateAsset::Build(GameObject* parent) const { return TemplateRegistry::Instance().Build(templateKey, parent); }

}  // namespace wf
