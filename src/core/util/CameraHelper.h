/*
 * Keeps the main camera together with the half extents it had when SetMainCam ran. The MainCam
 * sizes come from that stored copy, so a later zoom or resize shows in them only after another
 * SetMainCam.
 */
#pragma once
#include "engine/render/Camera.h"

namespace Vorn {

/// What the main camera saw, in world units, when it was last set.
class CameraHelper {
 public:
  // A null camera stores zero extents.
  static void SetMainCam(Camera* camera) { RunStatic<State>() = {camera, camera ? camera->HalfExtents() : Vec2(0)}; }
  static Camera* MainCam() { return RunStatic<State>().camera; }
  static float MainCamHalfWidth() { return RunStatic<State>().half.x; }
  static float MainCamHalfHeight() { return RunStatic<State>().half.y; }
  static float MainCamWidth() { return 2 * MainCamHalfWidth(); }
  static float MainCamHeight() { return 2 * MainCamHalfHeight(); }
  // Unlike the MainCam sizes, these two ask the given camera on each call.
  static float GetCamWidth(const Camera& camera) { return 2 * camera.HalfExtents().x; }
  static float GetCamHeight(const Camera& camera) { return 2 * camera.HalfExtents().y; }

 private:
  struct State {
    Ref<Camera> camera;
    Vec2 half{};
  };
};

}  // namespace Vorn
