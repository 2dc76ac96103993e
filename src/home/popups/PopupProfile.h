#pragma once
#include "core/ui/BasePopup.h"
#include "engine/ui/TextInput.h"

namespace Vorn {

/// The player's name, avatar and record, with a panel to change the first two.
class PopupProfile : public BasePopup {
 public:
  void Build();
  void Start() override;
  void Show() override;
  void UpdateInfo();
  /// Moves the marker to the avatar being tried, at once whether or not the popup is opening (`isInit`).
  void SetChoose(bool isInit);

 private:
  void BuildEditPanel();
  void OnSave();

  Button *m_BtnEdit = nullptr, *m_BtnSave = nullptr, *m_BtnCloseEdit = nullptr, *m_BtnEditName = nullptr;
  std::vector<Button*> m_ListBtnProfile;
  Node *m_ChoosingObj = nullptr, *m_PopupEditProfile = nullptr;
  TextInput* m_InputName = nullptr;
  Label *m_CurName = nullptr, *m_CurLevel = nullptr, *m_FirstTryWin = nullptr, *m_StreakCupWins = nullptr;
  Image* m_ProfileImg = nullptr;
  int m_TempAvaId = 0;
};

}  // namespace Vorn
