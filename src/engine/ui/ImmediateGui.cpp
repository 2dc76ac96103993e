/*
 * Runs Dear ImGui as a graphic on a canvas of its own. Update hands the engine's input to ImGui,
 * lets `m_LayOut` make the widgets inside one window that covers the screen, and renders them to
 * draw data, which Draw turns into triangles for the painter. Buttons and fields note their
 * visible area as they are laid out, and HasItemAt answers from those notes. ImGui works on one
 * current context, so both Update and Draw first select their own.
 */
#include "engine/ui/ImmediateGui.h"

#include <BuildSettings.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/draw/Atlas.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Vorn {
namespace {
constexpr int SortingOrder = 200;
constexpr std::pair<const char*, ImGuiKey> Keys[] = {{"Backspace", ImGuiKey_Backspace}, {"Delete", ImGuiKey_Delete},
                                                     {"Left", ImGuiKey_LeftArrow},      {"Right", ImGuiKey_RightArrow},
                                                     {"Home", ImGuiKey_Home},           {"End", ImGuiKey_End},
                                                     {"Return", ImGuiKey_Enter},        {"Escape", ImGuiKey_Escape}};

struct Metrics {
  // A screen 1080 pixels wide gives 1080 / 27 = 40, and so rows of 80.
  int fontSize = Screen::Size().x / 27;
};

Bitmap FontPicture() {
  unsigned char* cover = nullptr;
  Vec2Int size;
  // ImGui gives one byte of coverage for each pixel and keeps ownership of that memory, so it is
  // copied and not freed here.
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&cover, &size.x, &size.y);
  Bitmap picture(size);
  for (Bitmap::Pixel& pixel : picture.pixels) pixel = Bitmap::Pixel(*cover++);
  return picture;
}
}  // namespace

ImmediateGui& ImmediateGui::Add(Node& parent, std::string name, std::function<void(ImmediateGui&)> layOut) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  node.Add<Canvas>(SortingOrder).hasOwnInput = true;
  // The hit area lets the canvas's hit test find this node, so the pointer stops here.
  node.Add<HitArea>();
  auto& gui = node.Add<ImmediateGui>();
  gui.m_LayOut = std::move(layOut);
  return gui;
}

int ImmediateGui::FontSize() { return RunStatic<Metrics>().fontSize; }
float ImmediateGui::ButtonWidth(const std::string& caption) {
  return ImGui::CalcTextSize(caption.c_str()).x + 1.25f * FontSize();
}

void ImmediateGui::CreateContext() {
  m_Context.reset(ImGui::CreateContext(), ImGui::DestroyContext);
  // ImGui selects a new context by itself only when none is current, so a second gui would
  // otherwise set up the first one's.
  ImGui::SetCurrentContext(m_Context.get());
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither loads nor saves its window settings.
  io.IniFilename = nullptr;
  io.Fonts->AddFontFromFileTTF(std::string(BuildSettings::TEXT_FONT).c_str(), 1.15f * FontSize());
  io.Fonts->Build();
  // Each key is mapped to its own number, which lets FeedInput use the same number as an index
  // into KeysDown.
  for (const auto& [name, key] : Keys) io.KeyMap[key] = key;

  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = FontSize() / 3.f;
  // A frame is as high as its font plus the padding above and below, so this makes it one row
  // high. With a FontSize of 40 the font has 46 pixels and the padding is (80 - 46) / 2 = 17.
  style.FramePadding.y = (RowHeight() - io.Fonts->Fonts[0]->FontSize) / 2;
  style.WindowPadding = {};
  style.WindowBorderSize = 0;
  style.ScrollbarSize = 0.05f * Screen::Size().x;
  style.Colors[ImGuiCol_Button] = {0.18f, 0.42f, 0.82f, 1};
  style.Colors[ImGuiCol_FrameBg] = {0.08f, 0.1f, 0.22f, 1};
}

void ImmediateGui::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::Size().x, Screen::Size().y);
  // ImGui needs a time step above zero, even in a frame where no time has passed.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  io.MousePos = {Input::PointerPixel().x, Input::PointerPixel().y};
  // A press and release within one frame still counts as held for that frame.
  io.MouseDown[0] = Input::IsHeld() || Input::WasPressed();
  for (const auto& [name, key] : Keys) io.KeysDown[key] = Input::IsKeyHeld(name) || Input::WasKeyPressed(name);
  for (const Input::Event& event : Input::Events()) {
    if (const auto* typed = std::get_if<Input::TextTyped>(&event)) io.AddInputCharactersUTF8(typed->text.c_str());
    if (const auto* wheel = std::get_if<Input::WheelTurned>(&event)) io.MouseWheel += wheel->notches;
  }
}

void ImmediateGui::Update() {
  if (!m_Context) CreateContext();
  ImGui::SetCurrentContext(m_Context.get());
  FeedInput();
  // The notes describe one frame only, so they go before the new layout adds its own.
  m_Items.clear();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoScrollWithMouse);
  // The layout may switch this node off, say from a button. That is why the focus is taken only
  // afterwards and only if the gui is still active; otherwise it would take back what OnDisable
  // has just given up.
  m_LayOut(*this);
  ImGui::End();
  // The draw data stays valid until the next NewFrame, so Draw can use it after Update has
  // returned.
  ImGui::Render();
  // Laid out anew each frame, it may draw something else each time.
  Picture::Changed();
  // Its fields would take any key, so shortcuts stand back for as long as it shows.
  if (IsActiveAndEnabled()) Input::SetKeyboardFocus(this);
}

void ImmediateGui::OnDisable() {
  // The focus is cleared only if it is still this gui's, so that another holder keeps it.
  if (Input::HasKeyboardFocus(*this)) Input::SetKeyboardFocus(nullptr);
  m_Items.clear();
}

// Must follow its widget directly, since ImGui reports the rectangle of the last item made.
void ImmediateGui::NoteItem(const std::string& caption) {
  ImRect visible(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
  // The full clip squeezes an item that is out of sight to an area of zero. A plain intersection
  // could turn it inside out on both axes, and two negative sides would multiply to a positive
  // area.
  visible.ClipWithFull(ImGui::GetCurrentWindow()->ClipRect);
  if (visible.GetArea() > 0)
    m_Items.push_back({caption, glm::floor(Vec2(visible.GetCenter().x, visible.GetCenter().y)),
                       Rect{{visible.Min.x, visible.Min.y}, {visible.Max.x, visible.Max.y}}});
}

bool ImmediateGui::HasItemAt(Vec2 pixel) const {
  return std::ranges::any_of(m_Items, [&](const Item& item) { return item.area.Contains(pixel); });
}

bool ImmediateGui::Button(const std::string& caption, Vec2 at, float width, float height) {
  ImGui::SetCursorPos({at.x, at.y});
  const bool isPressed = ImGui::Button(caption.c_str(), {width > 0 ? width : ButtonWidth(caption), height});
  NoteItem(caption);
  return isPressed;
}

void ImmediateGui::TextField(const std::string& name, std::string& text, Vec2 at, Vec2 size) {
  // The zeros end the text, as `copy` adds no terminator. One byte is kept for that, so the field
  // holds up to 255 bytes.
  std::array<char, 256> buffer{};
  text.copy(buffer.data(), buffer.size() - 1);
  ImGui::SetCursorPos({at.x, at.y});
  // ImGui does not show what follows "##" but still identifies the field by it, so names must
  // differ within a window. `text` is written only when the field reports an edit.
  if (ImGui::InputTextEx(("##" + name).c_str(), nullptr, buffer.data(), buffer.size(), {size.x, size.y},
                         ImGuiInputTextFlags_AutoSelectAll))
    text = buffer.data();
  NoteItem(name);
}

void ImmediateGui::Label(const std::string& text, Vec2 at) {
  // The padding brings the text level with that of a button of the default height at the same
  // position.
  ImGui::SetCursorPos({at.x, at.y + ImGui::GetStyle().FramePadding.y});
  ImGui::TextUnformatted(text.c_str());
}

void ImmediateGui::ScrollByDragging() {
  const ImGuiWindow& window = *ImGui::GetCurrentWindow();
  // The drag must have begun in the inner rectangle, which leaves out the scrollbar, so dragging
  // the bar itself stays with ImGui.
  if (!ImGui::IsMouseDragging(0) || m_Context->HoveredWindow != &window ||
      !window.InnerRect.Contains(ImGui::GetIO().MouseClickedPos[0]))
    return;
  // Lets go of the button or field under the finger, so that the end of the drag does not count as
  // a click.
  ImGui::ClearActiveID();
  // The content follows the finger: a move of 10 pixels up is a delta of -10 and scrolls 10
  // further down.
  ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
}

void ImmediateGui::Draw(Painter& painter, const Rect&) const {
  // There is no context before the first Update.
  if (!m_Context) return;
  ImGui::SetCurrentContext(m_Context.get());
  Atlas& atlas = painter.GetAtlas();
  // The exchange stores the present generation and returns the one last seen. If they differ, the
  // font picture is added again and its new place noted; otherwise the old place still serves.
  if (std::exchange(m_AtlasGeneration, atlas.Generation()) != atlas.Generation()) m_FontUv = atlas.Add(FontPicture());

  const ImDrawData& frame = *ImGui::GetDrawData();
  std::vector<DrawList::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      vertices.clear();
      indices.clear();
      for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        const ImDrawVert& vertex = list->VtxBuffer[index];
        // Each index gets a vertex of its own, so the new indices simply count up: a rectangle
        // with 4 vertices and 6 indices becomes 6 vertices, numbered 0 to 5.
        indices.push_back(vertices.size());
        vertices.push_back({.position = {vertex.pos.x, vertex.pos.y},
                            .uv = m_FontUv.At({vertex.uv.x, vertex.uv.y}),
                            .color = vertex.col,
                            .kind = DrawList::Kind::Picture});
      }
      const auto scope = painter.Save();
      const ImVec4& clip = command.ClipRect;
      // ImGui gives left, top, right and bottom, with y growing downwards. The left and bottom, x
      // and w, therefore make the lower corner, and z and y the upper one.
      painter.Clip({Screen::ToCanvas({clip.x, clip.w}), Screen::ToCanvas({clip.z, clip.y})});
      painter.Triangles(vertices, indices);
    }
  }
}

}  // namespace Vorn
