// Fuzz target of the map-feature reader: any bytes as "TDMAP01.TWM" beside a small valid
// model; features that load are then used as the map uses them: drawn into the large panel
// at a far and a close zoom and into the bottom raster, and asked where the boat may go.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "datagen/site/lake_files.h"
#include "kits/host/headless/headless_backend.h"
#include "kits/toolkit/toolkit_window_object.h"
#include "lakeview/bottom_raster.h"
#include "lakeview/scene.h"
#include "platform/display_device.h"

namespace {

DISPLAY_DEVICE& Display() {
  static PAGE_SPEC specs[DISPLAY_PAGE_COUNT] = {{64, 64, 0},   {64, 64, 0},   {64, 64, 0},  {64, 64, 0},
                                                {640, 480, 0}, {640, 480, 0}, {202, 202, 0}};
  static DISPLAY_DEVICE* display = [] {
    HOST_SETTINGS settings;
    settings.backend = "headless";
    HostReplace(std::make_unique<HEADLESS_BACKEND>(settings, std::vector<SCRIPT_ACTION>{}));
    auto* d = new DISPLAY_DEVICE(0x113, 0);
    d->CreateWorkBitmap();
    d->CreatePages(DISPLAY_PAGE_COUNT, specs);
    return d;
  }();
  return *display;
}

const std::vector<uint8_t>& SmallModel() {
  static const std::vector<uint8_t> model = [] {
    const std::vector<SITE_VERTEX> v = {{0, 0, 0}, {10, -1, 0}, {0, -1, 10}};
    return BuildLakeModelFile(v, {{{0, 1, 2}, 0}}, {GroundPlane(v[0], v[1], v[2])});
  }();
  return model;
}

class PANEL : public TOOLKIT_WINDOW_OBJECT {
 public:
  PANEL() : TOOLKIT_WINDOW_OBJECT(1, 81, 637, 300, 0, 0) { true_region = TOOLKIT_RECT{1, 81, 637, 380}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  g_program.display = &Display();
  MEMORY_ENTRY_SOURCE source;
  source.Set(LAKE_MODEL_ENTRY, SmallModel().data(), static_cast<int32_t>(SmallModel().size()));
  source.Set(LAKE_MAP_ENTRY, data, static_cast<int32_t>(size));
  SCENE scene;
  PANEL panel;
  if (scene.LoadLakeDatabase(source) != 0) return 0;
  scene.AttachMapView(&panel);
  for (int32_t& toggle : scene.display_toggles) toggle = 1;
  scene.SetTravelTarget(1, 9000.0f, 9000.0f);
  for (int32_t zoom : {0, 5}) {
    scene.SetMapZoom(zoom);
    scene.DrawMapView(&panel);
  }
  MEMORY_ENTRY_SOURCE no_spots;
  BuildBottomRasterFrom(scene, no_spots);
  scene.ClassifyLakePoint(9000.0f, 9000.0f);
  scene.PlanTravel(0);
  UpdateHotSpotAtBoat(scene);
  return 0;
}
