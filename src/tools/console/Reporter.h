#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

class ImmediateGui;

/// Shows the run's log in the game, the newest line first.
class Reporter : public Component {
 public:
  float topOffset = 0;  ///< a share of the screen's height

  void Build();
  void Show();

 private:
  void LayOut(ImmediateGui& gui);

  ImmediateGui* m_Gui = nullptr;
  std::string m_Filter;
};

}  // namespace Vorn
