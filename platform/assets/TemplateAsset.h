#pragma once
// A template listed in the catalog, once loaded: the builder it names is registered and its
// optional data file has been read.
#include <string>

namespace wf {

class GameObject;

struct TemplateAsset {
  std::string key;
  // The TemplateRegistry key of the builder.
  std::string templateKey;
  // The text of the entry's file; empty when it has none.
  std::string data;

  // A fresh object tree under parent, from the registered builder; nullptr when the builder
  // has been removed since the load or makes nothing.
  GameObject* Build(GameObject* parent) const;
};

}  // namespace wf
