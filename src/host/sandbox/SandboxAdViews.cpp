/*
 * Builds the placeholder banner and full-screen ad, each on a layer from SandboxDialog that the
 * caller gets back. The full-screen one is a component that counts its own seconds while the
 * game's time scale is held at 0. Refresh turns that count into the bar, the status text and the
 * state of the close button. Closing destroys the layer and reports whether the full time had
 * passed.
 */
#include "host/sandbox/SandboxAdViews.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "host/sandbox/SandboxDialog.h"

namespace Vorn::SandboxAdViews {
namespace {
constexpr Color Ink = Hex(0x20242C), Pale = Hex(0xB4BDCC), Marker = Hex(0xFFD54A);
constexpr float InterstitialSeconds = 3, RewardedSeconds = 5;

void AddMarker(Node& parent, const Placement& placement) {
  AddLabel(AddImage(parent, "marker", placement, Solid(Marker, Painter::Round)), "text", Stretch(8), "SANDBOX",
           {32, Ink});
}

class FullScreenAd : public Component {
 public:
  void Build(bool isRewarded, std::function<void(bool)> onClosed) {
    m_IsRewarded = isRewarded;
    m_Seconds = isRewarded ? RewardedSeconds : InterstitialSeconds;
    GetNode().Place(Stretch());
    GetNode().Add<Image>(Solid({Hex(0x39445A), Ink}));
    GetNode().Add<HitArea>();
    AddMarker(*this, At({0, 480}, {260, 60}));
    AddImage(*this, "icon", At({0, 240}, {260, 260}), Emoji("🎬"));
    AddLabel(*this, "title", At({0, 10}, {900, 100}), isRewarded ? "Rewarded ad" : "Interstitial ad", {76});
    m_Status = &AddLabel(*this, "status", At({0, -100}, {900, 70}), "", {46, Pale});
    Node& track = AddImage(*this, "track", At({0, -200}, {700, 24}), Solid(White.Alpha(0.2f), Painter::Round));
    m_Progress = &AddImage(track, "progress", Stretch(), Solid(Marker, Painter::Round));
    m_Close =
        &SandboxDialog::AddButton(*this, "sandboxClose", At({-170, -110}, {260, 110}, Anchor::TopRight), "", false);
    m_Close->onClick.Connect(*this, [this, onClosed = std::move(onClosed)] {
      GetNode().Parent()->Destroy();
      onClosed(IsWatched());
    });
    // Fills the status and the caption, both created empty. It must come last, since Refresh
    // divides by m_Seconds and uses the three pointers set above.
    Refresh();
  }

  void Awake() override {
    // The old scale must be read before it is zeroed, as OnDestroy puts it back. A game that ran
    // at 0.5 goes on at 0.5.
    m_GameTimeScale = Time::Scale();
    Time::SetScale(0);
  }
  void OnDestroy() override { Time::SetScale(m_GameTimeScale); }
  void Update() override {
    // With the scale at 0 a scaled delta would be 0 too, and the countdown would never end.
    m_Elapsed += Time::UnscaledDelta();
    Refresh();
  }

 private:
  bool IsWatched() const { return m_Elapsed >= m_Seconds; }
  void Refresh() {
    // The count runs on after the end, hence the clamp. At 1.2 s of a 3 s interstitial the bar is
    // at 0.4 and the text, rounding 1.8 up, says 2.
    m_Progress->fillAmount = Clamp01(m_Elapsed / m_Seconds);
    m_Status->text = IsWatched()
                         ? (m_IsRewarded ? "Reward earned" : "Thanks for watching")
                         : fmt::format("{} in {}", m_IsRewarded ? "Reward" : "Ends", std::ceil(m_Seconds - m_Elapsed));
    // An interstitial has no button until its time is up. A rewarded ad has one from the start,
    // which says "Skip" until then.
    m_Close->GetNode().SetActive(m_IsRewarded || IsWatched());
    // The button may just have been switched off above, and its label must still be found.
    m_Close->GetNode().GetInChildren<Label>(Search::IncludeInactive)->text = IsWatched() ? "Close" : "Skip";
  }

  Label* m_Status = nullptr;
  Image* m_Progress = nullptr;
  Button* m_Close = nullptr;
  float m_Seconds = 0, m_Elapsed = 0, m_GameTimeScale = 1;
  bool m_IsRewarded = false;
};
}  // namespace

Node& AddBanner(bool isAtTop) {
  Node& layer = SandboxDialog::AddLayer("SandboxBanner");
  Node& banner = AddImage(layer, "banner", isAtTop ? TopBand(BannerHeight) : BottomBand(BannerHeight), Solid(White));
  banner.Add<HitArea>();
  AddMarker(banner, At({-150, 0}, {240, 56}));
  AddLabel(banner, "text", At({130, 0}, {280, 60}), "Banner ad", {42, Ink});
  return layer;
}

Node& AddFullScreen(bool isRewarded, std::function<void(bool)> onClosed) {
  Node& layer = SandboxDialog::AddLayer("SandboxAd");
  layer.Instantiate<FullScreenAd>(isRewarded, std::move(onClosed));
  return layer;
}

}  // namespace Vorn::SandboxAdViews
