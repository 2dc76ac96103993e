#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"

namespace Vorn {

/// Who may see the console's rows: the editor, a device on an allow-list, or whoever types the day's code.
class ConsoleAccess : public Object {
 public:
  /// `onAdmitted` runs whenever the way opens later: by the code, or by an answer from the network.
  explicit ConsoleAccess(Action onAdmitted);

  /// For each opening. The first time that the device's identifier is known, it asks the allow-lists.
  bool Admits();
  void TryCode(std::string_view typed);
  bool HasTypedCode() const { return m_HaveInputPassword; }
  /// Six digits that hold for one day, universal time.
  static std::string GetOTPPassword();

  /// An allow-list in a private sheet, with the identifiers in its fourth column.
  Routine GetIDFAListCoroutine(std::string sheetUrl);

 private:
  /// The allow-list that ships with the program, read at the first opening.
  void GetIDFAList();

  Action m_OnAdmitted;
  std::vector<std::string> m_IDFAList;
  std::string m_SheetUrl;
  bool m_IsFinishedGetIDFA = false, m_IsGetIDFAListFirstTime = false;
  bool m_IsCheckCheatIDFA = false, m_IsCheatIDFA = false, m_HaveInputPassword = false;
};

}  // namespace Vorn
