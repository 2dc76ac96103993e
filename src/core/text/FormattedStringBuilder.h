#pragma once
#include <string>

namespace Vorn::StringFormatter {

/// Wraps a text in rich-text tags, the first one added outermost: `FormattedStringBuilder("Hi").Bold().Red()`.
class FormattedStringBuilder {
 public:
  using Self = FormattedStringBuilder;
  FormattedStringBuilder(std::string value = {}) : String(std::move(value)) {}

  std::string String;

  void Append(const std::string& openingTag) { m_Opening += openingTag; }
  void PushToEnd(const std::string& closingTag) { m_Closing.insert(0, closingTag); }
  std::string Apply(const std::string& value) const { return m_Opening + value + m_Closing; }
  std::string ToString() const { return Apply(String); }
  operator std::string() const { return ToString(); }

  Self& Size(int size) { return Tag("size", "=" + std::to_string(size)); }
  Self& Bold() { return Tag("b"); }
  Self& Italic() { return Tag("i"); }
  Self& Color(const std::string& color) { return Tag("color", "=" + color); }
  Self& Aqua() { return Color("aqua"); }
  Self& Black() { return Color("black"); }
  Self& Blue() { return Color("blue"); }
  Self& Brown() { return Color("brown"); }
  Self& Cyan() { return Color("cyan"); }
  Self& DarkBlue() { return Color("darkblue"); }
  Self& Fuchsia() { return Color("fuchsia"); }
  Self& Green() { return Color("green"); }
  Self& Grey() { return Color("grey"); }
  Self& LightBlue() { return Color("lightblue"); }
  Self& Lime() { return Color("lime"); }
  Self& Magenta() { return Color("magenta"); }
  Self& Maroon() { return Color("maroon"); }
  Self& Navy() { return Color("navy"); }
  Self& Olive() { return Color("olive"); }
  Self& Orange() { return Color("orange"); }
  Self& Purple() { return Color("purple"); }
  Self& Red() { return Color("red"); }
  Self& Silver() { return Color("silver"); }
  Self& Teal() { return Color("teal"); }
  Self& White() { return Color("white"); }
  Self& Yellow() { return Color("yellow"); }

 private:
  Self& Tag(const std::string& name, const std::string& argument = {}) {
    Append("<" + name + argument + ">");
    PushToEnd("</" + name + ">");
    return *this;
  }
  std::string m_Opening, m_Closing;
};

}  // namespace Vorn::StringFormatter
