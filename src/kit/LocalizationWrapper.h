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

  TextTransInfo() = default;
  TextTransInfo(Label& label, std::vector<LocalizeContent> pieces)
      : textTrans(&label), listContent(std::move(pieces)) {}
  /// The term between plain texts.
  TextTransInfo(Label& label, std::string term, std::string prefix, std::string suffix)
      : TextTransInfo(label, {{std::move(prefix)}, {std::move(term), true}, {std::move(suffix)}}) {}

  void Localize() const {
    std::string text;
    for (const LocalizeContent& piece : listContent) text += piece.content;
    textTrans->text = std::move(text);
  }
};

/// Where translatable texts are set: the kit's text helpers come here. The game ships in one language, so terms pass
/// through unchanged; each label keeps its pieces, so that a translation could build it again.
namespace LocalizationWrapper {

/// Labels that are gone leave it as others are set.
inline std::vector<TextTransInfo>& ListTextTransInfo() { return RunStatic<std::vector<TextTransInfo>>(); }
inline const std::string& CurrentLanguage() { return ThisDevice().language; }
inline void ChangeLanguage(const std::string& /*language*/) {}
inline void LocalizeAll(bool /*isForce*/) {}
inline std::string GetTranslation(std::string term) { return term; }

inline void Translation(Label& label, std::vector<LocalizeContent> pieces) {
  auto& list = ListTextTransInfo();
  std::erase_if(list, [](const TextTransInfo& info) { return !info.textTrans; });
  const auto found = std::ranges::find(list, &label, [](const TextTransInfo& info) { return info.textTrans.Get(); });
  TextTransInfo& entry = found != list.end() ? *found : list.emplace_back(label, std::vector<LocalizeContent>());
  entry.listContent = std::move(pieces);
  entry.Localize();
}
inline void Translation(Label& label, std::string term, std::string suffix = {}, std::string prefix = {}) {
  Translation(label, TextTransInfo(label, std::move(term), std::move(prefix), std::move(suffix)).listContent);
}

}  // namespace LocalizationWrapper
}  // namespace Vorn
