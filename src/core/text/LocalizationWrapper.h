#pragma once
#include "engine/Host.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Label.h"

namespace Vorn {

struct LocalizeContent {
  std::string content;
  bool isLocalize = false;  ///< a term to translate, not plain text
};

/// A label, and the pieces that it was built from.
struct TextTransInfo {
  Ref<Label> textTrans;
  std::vector<LocalizeContent> listContent;

  void Localize() const {
    std::string text;
    for (const LocalizeContent& piece : listContent) text += piece.content;
    textTrans->text = std::move(text);
  }
};

/// Where translatable texts are set. The game ships in one language, so terms pass through unchanged.
namespace LocalizationWrapper {

inline std::vector<TextTransInfo>& ListTextTransInfo() { return RunStatic<std::vector<TextTransInfo>>(); }
inline const std::string& CurrentLanguage() { return ThisDevice().language; }
inline void ChangeLanguage(const std::string& /*language*/) {}
inline void LocalizeAll(bool /*isForce*/) {}
inline std::string GetTranslation(std::string term) { return term; }

inline void Translation(Label& label, std::vector<LocalizeContent> pieces) {
  std::erase_if(ListTextTransInfo(),
                [&](const TextTransInfo& info) { return !info.textTrans || info.textTrans == &label; });
  ListTextTransInfo().emplace_back(&label, std::move(pieces)).Localize();
}
inline void Translation(Label& label, std::string term, std::string suffix = {}, std::string prefix = {}) {
  Translation(label, {{std::move(prefix)}, {std::move(term), true}, {std::move(suffix)}});
}

}  // namespace LocalizationWrapper
}  // namespace Vorn
