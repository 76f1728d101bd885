// The game camera of a scene, driven by the virtual camera rigs.
//
// Update runs once per frame after LateUpdate: it makes the active rig of the
// highest priority live (equal priorities: the one activated last). The first
// live rig is cut to; a later switch blends from the pose the camera had at the
// switch to the new rig's pose over blendSeconds (ease in-out). Switching again
// during a blend starts a new blend from where the camera is.
//
//   CameraBrain& cams = scene().cameras();
//   Vec3 screen = cams.WorldToScreen(bale.position());   // pixels, z = depth
//   bool onField = cams.liveName() == "grass";
//
// Screen positions are pixels with the origin at the bottom-left corner.
//
// The rigs' field of view is meant for the portrait reference screen. On a
// screen narrower than that, the camera widens its vertical view so the
// reference's horizontal view still fits: the zones at the farmyard's sides
// stay on screen at 9:21. Wider screens simply see more at the sides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/motion/VirtualCamera.h"

class CameraBrain {
  public:
    CameraBrain() = default;

    void SetBlendSeconds(float seconds) { _blendSeconds = seconds; }
    float blendSeconds() const { return _blendSeconds; }
    void SetScreenSize(float widthPx, float heightPx);
    Vec2 screenSize() const { return {_width, _height}; }

    const CameraPose& pose() const { return _pose; }  // fitted to the screen
    VirtualCamera* liveCamera() const { return _live; }
    std::string liveName() const;  // the live rig's object name; "" for none
    bool isBlending() const { return _blendElapsed < _blendDuration; }

    // x, y: screen pixels (bottom-left origin); z: depth in world units along
    // the view direction, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& world) const;

    void Update(float dt);

    // --- for VirtualCamera ---
    void Register(VirtualCamera* rig) { _rigs.push_back(rig); }
    uint64_t NextActivationStamp() { return ++_stamps; }

  private:
    VirtualCamera* PickLive() const;
    void FitToScreen();  // _pose from _rigPose at this screen's shape

    std::vector<VirtualCamera*> _rigs;
    VirtualCamera* _live = nullptr;
    CameraPose _rigPose;  // the rigs' pose, blended; as the rigs mean it
    CameraPose _pose;     // _rigPose with the view fitted to the screen
    CameraPose _blendFrom;
    float _blendSeconds = 1.f;                // scene-set
    float _blendDuration = 0.f;               // seconds, of the blend under way
    float _blendElapsed = 0.f;                // seconds
    float _width = 1080.f, _height = 1920.f;  // pixels
    uint64_t _stamps = 0;
};
