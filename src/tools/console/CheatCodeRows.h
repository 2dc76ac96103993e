#pragma once
#include <map>
#include <memory>
#include <variant>

#include "engine/base/Object.h"
#include "tools/console/CheatCodeParam.h"

namespace Vorn {

/// The console's registry of rows, in drawing order. Adding a row replaces any of the same text.
class CheatCodeRows {
 public:
  using Row = std::shared_ptr<CheatCodeParam>;
  struct Field {
    std::string name;
    std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*> value;
  };

  CheatCodeParam& AddCheatCodeButton(const std::string& buttonText, CheatCodeParam::Action onClick);
  CheatCodeParam& AddCheatCodeButtonWithInput(const std::string& buttonText, CheatCodeParam::Action onClick,
                                              std::vector<InputParam> inputParams);
  CheatCodeParam& AddCheatCodeButtonWithDropdown(const std::string& buttonText, CheatCodeParam::Action onClick,
                                                 std::vector<std::string> options = {}, int defaultValue = 0);
  /// Null when there is none.
  CheatCodeParam* GetCheatCodeParam(const std::string& buttonText) const;
  void RemoveCheatCodeButtonByName(const std::string& buttonText);

  /// A row that edits each field, and one that hides or shows them all. The rows keep `owner` of the fields alive.
  void AddCheatCodeFromObject(const std::string& className, const std::shared_ptr<void>& owner,
                              const std::vector<Field>& fields, const Action& onChange);
  /// True when the class's rows are now shown.
  bool ToggleClassParam(const std::string& className);

  /// Those whose text holds the search text, in any letter case.
  std::vector<Row> Matching(const std::string& search) const;
  /// Runs a row's action, and logs what goes wrong in it.
  static void Press(const Row& row);

 private:
  /// A new row at the end, in place of any of that text, with no action yet.
  CheatCodeParam& AddCheatCode(CheatCodeType type, const std::string& buttonText);

  std::vector<Row> m_CheatCodeParamList;
  std::map<std::string, std::vector<Row>> dictionaryCheatCodeFromObject;
};

}  // namespace Vorn
