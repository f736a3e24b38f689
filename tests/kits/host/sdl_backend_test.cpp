// A smoke test of the SDL2 backend, opened from its module in the run directory as the
// program opens it, on SDL's offscreen video and dummy audio drivers: the window opens, draws
// through the palette, and SDL's events arrive as BIOS keys and mouse changes. Skipped where
// SDL cannot start at all (but a module that does not load is a failure).
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kits/host/host_module.h"
#include "support/temp_drive.h"

namespace {

class SdlBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer keeps the GL drivers out: they leak at unload, which the leak
    // checker of the sanitizer run would count against this test.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    HOST_SETTINGS settings;
    settings.scale = 2;
    std::string error;
    HOST_MODULE_CREATE_FUNCTION create = HostOpenModule(TARNW_GAME_DIR, HOST_SDL_MODULE_FILE, &error);
    ASSERT_NE(create, nullptr) << error;
    host_ = HostCreateModuleBackend(create, settings, &error);
    if (host_ == nullptr) GTEST_SKIP() << "SDL cannot start here: " << error;
    testing::internal::CaptureStderr();
    int opened = host_->OpenScreen(320, 200);
    std::string errors = testing::internal::GetCapturedStderr();
    if (opened != 0) GTEST_SKIP() << "SDL cannot open a screen here: " << errors;
  }

  // Pushes an SDL event and lets the backend take it.
  void Send(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    host_->Poll();
  }

  void SendKey(SDL_Keycode key, uint16_t mods) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mods;
    Send(event);
  }

  std::unique_ptr<HOST_BACKEND> host_;
};

TEST_F(SdlBackendTest, DrawsThroughThePaletteAndTakesAScreenshot) {
  EXPECT_STREQ(host_->Name(), "sdl");
  ASSERT_EQ(host_->ScreenWidth(), 320);
  ASSERT_EQ(host_->ScreenHeight(), 200);
  host_->SetTitle("TARNW");
  const uint8_t red[3] = {255, 0, 0};
  host_->SetPalette(9, 1, red);
  host_->ScreenPixels()[10 * host_->ScreenPitch() + 20] = 9;
  host_->MarkScreenChanged();
  host_->Poll();
  host_->Delay(20);  // long enough for a frame to be due and presented
  host_->WaitForInput(0);

  // What the window shows: the pixel doubled, in the palette's colour.
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "TARNW");
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  ASSERT_NE(renderer, nullptr);
  Uint32 shown[3 * 2] = {};
  SDL_Rect area{40, 20, 3, 2};
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, shown, 3 * 4), 0) << SDL_GetError();
  EXPECT_EQ(shown[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown[1] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown[3] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown[2] & 0xFFFFFF, 0u);

  TEMP_DRIVE drive;
  std::string path = (drive.Root() / "screen.png").string();
  ASSERT_EQ(host_->SaveScreenshot(path.c_str()), 0);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(image.width, 320u);
  EXPECT_EQ(image.height, 200u);
  EXPECT_EQ(rgb[(10 * 320 + 20) * 3], 255);
  EXPECT_EQ(rgb[(10 * 320 + 21) * 3], 0);
}

TEST_F(SdlBackendTest, KeysArriveAsBiosStrokes) {
  struct CASE {
    SDL_Keycode key;
    uint16_t mods;
    uint16_t code;
    uint16_t shift;
  } cases[] = {
      {SDLK_a, KMOD_LSHIFT, 0x1E41, HOST_SHIFT_LEFT},
      {SDLK_a, KMOD_CAPS, 0x1E41, HOST_SHIFT_CAPS_LOCK},
      {SDLK_c, KMOD_LCTRL, 0x2E03, HOST_SHIFT_CTRL},
      {SDLK_F4, KMOD_LALT, 0x6B00, HOST_SHIFT_ALT},
      {SDLK_RETURN, KMOD_NONE, 0x1C0D, 0},
      {SDLK_1, KMOD_RSHIFT, 0x0221, HOST_SHIFT_RIGHT},
      {SDLK_KP_7, KMOD_NUM, 0x4737, HOST_SHIFT_NUM_LOCK},
      {SDLK_KP_7, KMOD_NONE, 0x4700, 0},
      {SDLK_PAUSE, KMOD_LCTRL, 0x0000, HOST_SHIFT_CTRL},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "SDL key " << c.key << " mods " << c.mods);
    SendKey(c.key, c.mods);
    HOST_KEY key{};
    ASSERT_TRUE(host_->ReadKey(&key));
    EXPECT_EQ(key.code, c.code);
    EXPECT_EQ(key.shift, c.shift);
    EXPECT_FALSE(host_->KeyPending());
  }
  // A modifier alone gives no stroke; closing the window is a close request, once, and no key.
  SendKey(SDLK_LSHIFT, KMOD_LSHIFT);
  EXPECT_FALSE(host_->KeyPending());
  EXPECT_FALSE(host_->TakeCloseRequest());
  SDL_Event quit;
  SDL_zero(quit);
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_FALSE(host_->KeyPending());
  EXPECT_TRUE(host_->TakeCloseRequest());
  EXPECT_FALSE(host_->TakeCloseRequest());
}

TEST_F(SdlBackendTest, MouseIsInScreenPixels) {
  // The one window the backend opened; its events are mapped through the logical size.
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  ASSERT_EQ(ww, 640);
  ASSERT_EQ(wh, 400);

  SDL_Event motion;
  SDL_zero(motion);
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window);
  motion.motion.x = 201;
  motion.motion.y = 101;
  Send(motion);
  SDL_Event press;
  SDL_zero(press);
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = SDL_GetWindowID(window);
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.state = SDL_PRESSED;
  press.button.x = 639;
  press.button.y = 399;
  Send(press);

  HOST_MOUSE_EVENT event{};
  ASSERT_TRUE(host_->ReadMouseEvent(&event));
  EXPECT_EQ(event.x, 100);
  EXPECT_EQ(event.y, 50);
  EXPECT_EQ(event.dx, 100 - 160);
  EXPECT_EQ(event.buttons, 0);
  ASSERT_TRUE(host_->ReadMouseEvent(&event));
  EXPECT_EQ(event.x, 319);
  EXPECT_EQ(event.y, 199);
  EXPECT_EQ(event.buttons, HOST_BUTTON_RIGHT);
  EXPECT_FALSE(host_->ReadMouseEvent(&event));
  int x = 0, y = 0, buttons = 0;
  host_->GetMouseState(&x, &y, &buttons);
  EXPECT_EQ(x, 319);
  EXPECT_EQ(buttons, HOST_BUTTON_RIGHT);
}

void CountFrames(void* user, int16_t* samples, int frames) {
  (void)samples;
  static_cast<std::atomic<int>*>(user)->fetch_add(frames);
}

TEST_F(SdlBackendTest, AudioCallbackRunsAndLockHoldsIt) {
  std::atomic<int> frames{0};
  ASSERT_EQ(host_->OpenAudio(22050, 1, CountFrames, &frames), 0) << SDL_GetError();
  for (int i = 0; i < 500 && frames.load() == 0; ++i) host_->Delay(10);
  EXPECT_GT(frames.load(), 0);
  host_->LockAudio();
  int held = frames.load();
  host_->Delay(50);
  EXPECT_EQ(frames.load(), held);
  host_->UnlockAudio();
  host_->CloseAudio();
  int closed = frames.load();
  host_->Delay(50);
  EXPECT_EQ(frames.load(), closed);
}

}  // namespace
