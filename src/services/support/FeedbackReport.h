#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// A chat message: the player's words, and cards of named facts under them.
struct FeedbackReport {
  struct Field {
    std::string name, value;
    void Fields(Archive& a) {
      a("name", name);
      a("value", value);
    }
  };
  struct Embed {
    std::vector<Field> fields;
    std::string color = "5814783";
    void Fields(Archive& a) {
      a("color", color);
      a("fields", fields);
    }
  };

  std::string content;
  std::vector<Embed> embeds;

  void Fields(Archive& a) {
    a("content", content);
    a("embeds", embeds);
  }
};

}  // namespace Vorn
