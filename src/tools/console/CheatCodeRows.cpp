#include "tools/console/CheatCodeRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Vorn {

CheatCodeParam& CheatCodeRows::AddCheatCode(CheatCodeType type, const std::string& buttonText) {
  RemoveCheatCodeButtonByName(buttonText);
  return *m_CheatCodeParamList.emplace_back(
      std::make_shared<CheatCodeParam>(type, buttonText, CheatCodeParam::Action()));
}

CheatCodeParam& CheatCodeRows::AddCheatCodeButton(const std::string& buttonText, CheatCodeParam::Action onClick) {
  CheatCodeParam& row = AddCheatCode(CheatCodeType::Button, buttonText);
  row.action = std::move(onClick);
  return row;
}

CheatCodeParam& CheatCodeRows::AddCheatCodeButtonWithInput(const std::string& buttonText,
                                                           CheatCodeParam::Action onClick,
                                                           std::vector<InputParam> inputParams) {
  CheatCodeParam& row = AddCheatCode(CheatCodeType::ButtonWithInputText, buttonText);
  row.inputParams = std::move(inputParams);
  row.action = std::move(onClick);
  return row;
}

CheatCodeParam& CheatCodeRows::AddCheatCodeButtonWithDropdown(const std::string& buttonText,
                                                              CheatCodeParam::Action onClick,
                                                              std::vector<std::string> options, int defaultValue) {
  CheatCodeParam& row = AddCheatCode(CheatCodeType::ButtonWithDropdown, buttonText);
  row.dropdownParam = {defaultValue, std::move(options)};
  row.action = std::move(onClick);
  return row;
}

CheatCodeParam* CheatCodeRows::GetCheatCodeParam(const std::string& buttonText) const {
  const auto found = std::ranges::find(m_CheatCodeParamList, buttonText, &CheatCodeParam::buttonText);
  return found == m_CheatCodeParamList.end() ? nullptr : found->get();
}

void CheatCodeRows::RemoveCheatCodeButtonByName(const std::string& buttonText) {
  std::erase_if(m_CheatCodeParamList, [&](const Row& row) { return row->buttonText == buttonText; });
}

void CheatCodeRows::AddCheatCodeFromObject(const std::string& className, const std::shared_ptr<void>& owner,
                                           const std::vector<Field>& fields, const Action& onChange) {
  AddCheatCodeButton("Toggle " + className + " Params", [this, className](CheatCodeParam& row) {
    row.buttonText = fmt::format("Toggle {} Params: {}", className, TrueOrFalse(ToggleClassParam(className)));
  });
  // Rows hidden at an earlier opening would come back beside the new ones.
  dictionaryCheatCodeFromObject.erase(className);

  for (const Field& field : fields) {
    const std::string name = className + '/' + field.name;
    std::visit(
        [&]<class T>(T* target) {
          const auto edit = [name, onChange, value = std::shared_ptr<T>(owner, target)](CheatCodeParam& row) {
            if constexpr (std::is_same_v<T, bool>)
              row.buttonText = name + ": " + TrueOrFalse(*value = !*value);
            else if constexpr (std::is_same_v<T, std::string>)
              *value = row.inputParams.at(0).value;
            else
              *value = row.Number<T>();
            if (onChange) onChange();
          };
          if constexpr (std::is_same_v<T, bool>)
            AddCheatCodeButton(name + ": " + TrueOrFalse(*target), edit);
          else
            AddCheatCodeButtonWithInput(name, edit, {{fmt::to_string(*target)}});
        },
        field.value);
  }
}

bool CheatCodeRows::ToggleClassParam(const std::string& className) {
  std::vector<Row>& hidden = dictionaryCheatCodeFromObject[className];
  if (!hidden.empty()) {
    std::ranges::move(std::exchange(hidden, {}), std::back_inserter(m_CheatCodeParamList));
    return true;
  }
  const auto isOfClass = [&](const Row& row) { return row->buttonText.starts_with(className + '/'); };
  std::ranges::copy_if(m_CheatCodeParamList, std::back_inserter(hidden), isOfClass);
  std::erase_if(m_CheatCodeParamList, isOfClass);
  return false;
}

std::vector<CheatCodeRows::Row> CheatCodeRows::Matching(const std::string& search) const {
  std::vector<Row> rows = m_CheatCodeParamList;
  std::erase_if(rows,
                [&](const Row& row) { return ToLower(row->buttonText).find(ToLower(search)) == std::string::npos; });
  return rows;
}

void CheatCodeRows::Press(const Row& row) {
  LogExceptions([&] {
    try {
      if (const CheatCodeParam::Action action = row->action) action(*row);
    } catch (const CheatInputError& error) {
      Log::Error("{}: {}", row->buttonText, error.what());
    }
  });
}

}  // namespace Vorn
