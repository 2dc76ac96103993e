/*
 * Builds rich text by collecting opening and closing tags apart from the text and joining the
 * three only when the result is asked for. The tag methods come from a base that is given the
 * builder's own type, so a chain keeps that type without virtual calls. Each goes through Tag,
 * which calls the builder's Append and PushToEnd in a pair to keep the tags balanced.
 */
#pragma once
#include <string>

namespace Vorn::StringFormatter {

/// The rich-text tags that a builder chains, each returning the same builder.
template <class Builder>
class RichTextExtensions {
 public:
  // Size(20) opens with "<size=20>" and closes with "</size>", as the argument is left out of the
  // closing tag.
  Builder& Size(int size) { return Tag("size", "=" + std::to_string(size)); }
  Builder& Bold() { return Tag("b"); }
  Builder& Italic() { return Tag("i"); }
  Builder& Color(const std::string& color) { return Tag("color", "=" + color); }
  Builder& Aqua() { return Color("aqua"); }
  Builder& Black() { return Color("black"); }
  Builder& Blue() { return Color("blue"); }
  Builder& Brown() { return Color("brown"); }
  Builder& Cyan() { return Color("cyan"); }
  Builder& DarkBlue() { return Color("darkblue"); }
  Builder& Fuchsia() { return Color("fuchsia"); }
  Builder& Green() { return Color("green"); }
  Builder& Grey() { return Color("grey"); }
  Builder& LightBlue() { return Color("lightblue"); }
  Builder& Lime() { return Color("lime"); }
  Builder& Magenta() { return Color("magenta"); }
  Builder& Maroon() { return Color("maroon"); }
  Builder& Navy() { return Color("navy"); }
  Builder& Olive() { return Color("olive"); }
  Builder& Orange() { return Color("orange"); }
  Builder& Purple() { return Color("purple"); }
  Builder& Red() { return Color("red"); }
  Builder& Silver() { return Color("silver"); }
  Builder& Teal() { return Color("teal"); }
  Builder& White() { return Color("white"); }
  Builder& Yellow() { return Color("yellow"); }

 private:
  Builder& Tag(const std::string& name, const std::string& argument = {}) {
    // Valid only if Builder derives from RichTextExtensions<Builder>; it must also offer Append
    // and PushToEnd publicly.
    auto& builder = static_cast<Builder&>(*this);
    builder.Append("<" + name + argument + ">");
    builder.PushToEnd("</" + name + ">");
    return builder;
  }
};

/// Wraps a text in rich-text tags, the first one added outermost: `FormattedStringBuilder("Hi").Bold().Red()`.
/// A text becomes a builder of its own on the way.
class FormattedStringBuilder : public RichTextExtensions<FormattedStringBuilder> {
 public:
  FormattedStringBuilder(std::string value = {}) : String(std::move(value)) {}

  // Can be changed after tags were added, since they are not part of it.
  std::string String;

  void Append(const std::string& openingTag) { m_Opening += openingTag; }
  // Goes in front, so the tag opened last closes first: Bold then Red gives "<b><color=red>" and
  // "</color></b>".
  void PushToEnd(const std::string& closingTag) { m_Closing.insert(0, closingTag); }
  // Leaves String alone, so one builder can put the same tags around many texts.
  std::string Apply(const std::string& value) const { return m_Opening + value + m_Closing; }
  std::string ToString() const { return Apply(String); }
  // Implicit, so a finished chain can be passed where a std::string is expected.
  operator std::string() const { return ToString(); }

 private:
  std::string m_Opening, m_Closing;
};

}  // namespace Vorn::StringFormatter
