// The headless backend: its virtual clock, scripted input, mouse, screenshots, audio device
// and log, each against a small backend built from explicit settings.
#include "kits/host/headless/headless_backend.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kits/host/host_backends.h"
#include "support/temp_drive.h"

namespace {

std::vector<SCRIPT_ACTION> Script(const char* text) {
  std::vector<SCRIPT_ACTION> actions;
  SCRIPT_ERROR error;
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void. After a parse error the test is marked failed but still runs with whatever actions were
  // stored.
  EXPECT_TRUE(ParseScript(text, &actions, &error)) << error.line << ": " << error.reason;
  return actions;
}

HOST_SETTINGS SmallScreen() {
  HOST_SETTINGS settings;
  settings.backend = "headless";
  settings.screen_width = 320;
  settings.screen_height = 200;
  return settings;
}

TEST(HeadlessBackendTest, ClockStepsOnReadingsAndDelays) {
  HOST_SETTINGS settings = SmallScreen();
  settings.epoch = 1000;
  HEADLESS_BACKEND host(settings, {});
  uint32_t last = 0;
  for (int i = 0; i < 10; ++i) last = host.Milliseconds();
  // Each reading of Milliseconds costs 100 virtual microseconds, so ten of them make 1000. A
  // program that polls the clock in a loop therefore still sees time pass.
  EXPECT_EQ(host.VirtualMicroseconds(), 1000u);
  EXPECT_EQ(last, 1u);
  host.Delay(2500);
  EXPECT_EQ(host.VirtualMicroseconds(), 2501000u);
  // The epoch plus whole elapsed seconds: 1000 + 2.501 s, cut down to 1002.
  EXPECT_EQ(host.UnixSeconds(), 1002);
  // Calendar time does not cost clock steps.
  EXPECT_EQ(host.VirtualMicroseconds(), 2501000u);
}

TEST(HeadlessBackendTest, WaitStopsAtTheNextScriptedInput) {
  // Waits in a script add up: the key falls due at 40 ms, the log line and the script's end at 140
  // ms.
  HEADLESS_BACKEND host(SmallScreen(), Script("wait 40\nkey a\nwait 100\nlog done\n"));
  host.WaitForInput(1000);
  EXPECT_EQ(host.VirtualMicroseconds(), 40000u);
  ASSERT_TRUE(host.KeyPending());
  // With input pending, a wait returns at once.
  host.WaitForInput(1000);
  EXPECT_EQ(host.VirtualMicroseconds(), 40000u);
  HOST_KEY key{};
  ASSERT_TRUE(host.ReadKey(&key));
  EXPECT_EQ(key.code, 0x1E61);

  // Nothing is due between 40 and 70 ms, so this wait uses its full 30 ms.
  host.WaitForInput(30);
  EXPECT_EQ(host.VirtualMicroseconds(), 70000u);
  EXPECT_FALSE(host.KeyPending());

  // The log action is not input: the wait goes on past it to the script's end.
  host.WaitForInput(1000);
  EXPECT_EQ(host.VirtualMicroseconds(), 140000u);
  // When the script has run out, a waiting program receives Ctrl+Break, code 0 with Ctrl held, so
  // that it can end instead of waiting for input that will not come.
  ASSERT_TRUE(host.ReadKey(&key));
  EXPECT_EQ(key.code, 0x0000);
  EXPECT_EQ(key.shift, HOST_SHIFT_CTRL);
  EXPECT_EQ(host.LogLines(), (std::vector<std::string>{"script done", "script end"}));

  // The break comes once; later waits simply pass their time.
  host.WaitForInput(50);
  EXPECT_FALSE(host.KeyPending());
  EXPECT_EQ(host.VirtualMicroseconds(), 190000u);
}

TEST(HeadlessBackendTest, ActionsWaitForPollOrWait) {
  HEADLESS_BACKEND host(SmallScreen(), Script("wait 5\nkey Esc\n"));
  // The delay passes the key's due time of 5 ms, yet the key stays out of the queue until the
  // program polls.
  host.Delay(10);
  EXPECT_FALSE(host.KeyPending());
  host.Poll();
  HOST_KEY key{};
  ASSERT_TRUE(host.ReadKey(&key));
  EXPECT_EQ(key.code, 0x011B);
}

TEST(HeadlessBackendTest, UntilWaitsForItsLogLineAndTimesTheRestFromThere) {
  // The until action holds back everything after it. It compares the start of a whole log line,
  // category, space and text, so "window open 10216 Edit Date" matches whatever follows the
  // number.
  HEADLESS_BACKEND host(SmallScreen(), Script("key a\nuntil window open 10216\nwait 30\nkey b\n"));
  host.Poll();
  HOST_KEY key{};
  ASSERT_TRUE(host.ReadKey(&key));
  host.Log("window", "open 10210 New Fishing Trip");  // not the line it waits for
  host.WaitForInput(500);
  EXPECT_FALSE(host.KeyPending());
  EXPECT_EQ(host.VirtualMicroseconds() / 1000, 500u);  // the program's own wait ran out
  host.Delay(200);
  host.Log("window", "open 10216 Edit Date");
  host.Poll();  // seen at 700 ms: the next key falls due 30 ms later
  host.WaitForInput(1000);
  ASSERT_TRUE(host.ReadKey(&key));
  EXPECT_EQ(key.code & 0xFF, 'b');
  EXPECT_EQ(host.VirtualMicroseconds() / 1000, 730u);
}

TEST(HeadlessBackendTest, EmptyScriptEndsWithCtrlBreakAtOnce) {
  HEADLESS_BACKEND host(SmallScreen(), {});
  host.WaitForInput(100);
  EXPECT_EQ(host.VirtualMicroseconds(), 0u);
  // The fields start at 1 so that the expected code of 0 must have been written by ReadKey.
  HOST_KEY key{1, 1};
  ASSERT_TRUE(host.ReadKey(&key));
  EXPECT_EQ(key.code, 0);
  EXPECT_EQ(key.shift, HOST_SHIFT_CTRL);
  EXPECT_EQ(host.LogLines(), std::vector<std::string>{"script end"});
}

TEST(HeadlessBackendTest, MouseChangesAreClampedAndQueuedInOrder) {
  // A click is a move, a press and a release 1 ms later, and it takes that millisecond of script
  // time: the right press comes at 1 + 9 = 10 ms.
  HEADLESS_BACKEND host(SmallScreen(), Script("move 500 -20\nclick left 10 10\nwait 9\npress right\n"));
  int x = 0, y = 0, buttons = 0;
  host.GetMouseState(&x, &y, &buttons);
  EXPECT_EQ(x, 160);  // the driver starts in the middle of the screen
  EXPECT_EQ(y, 100);
  std::vector<HOST_MOUSE_EVENT> events;
  // A wait returns at the first input, so the events at 0, 1 and 10 ms need separate waits, with
  // the queue emptied after each.
  for (int i = 0; i < 4; ++i) {
    host.WaitForInput(100);
    HOST_MOUSE_EVENT event{};
    while (host.ReadMouseEvent(&event)) events.push_back(event);
  }
  // dx and dy are the distance moved after clamping: the move to 500,-20 ends at 319,0, which from
  // 160,100 is 159 and -100.
  struct EXPECTED {
    int x, y, dx, dy, buttons;
    uint32_t time;
  } expected[] = {
      {319, 0, 159, -100, 0, 0},
      {10, 10, -309, 10, 0, 0},
      {10, 10, 0, 0, HOST_BUTTON_LEFT, 0},
      {10, 10, 0, 0, 0, 1},  // the click's release, 1 ms later
      {10, 10, 0, 0, HOST_BUTTON_RIGHT, 10},
  };
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "event " << i);
    EXPECT_EQ(events[i].x, expected[i].x);
    EXPECT_EQ(events[i].y, expected[i].y);
    EXPECT_EQ(events[i].dx, expected[i].dx);
    EXPECT_EQ(events[i].dy, expected[i].dy);
    EXPECT_EQ(events[i].buttons, expected[i].buttons);
    EXPECT_EQ(events[i].time, expected[i].time);
  }

  // The program's own placement is clamped like a scripted move and keeps the held button, but it
  // queues no event.
  host.SetMousePosition(-4, 400);
  host.GetMouseState(&x, &y, &buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 199);
  EXPECT_EQ(buttons, HOST_BUTTON_RIGHT);
  HOST_MOUSE_EVENT event{};
  EXPECT_FALSE(host.ReadMouseEvent(&event));
}

TEST(HeadlessBackendTest, NoMouseDriverMeansNoMouseEvents) {
  HOST_SETTINGS settings = SmallScreen();
  settings.no_mouse = true;
  HEADLESS_BACKEND host(settings, Script("click left 5 5\nkey Enter\n"));
  EXPECT_FALSE(host.MousePresent());
  // The script's click is dropped without holding up the key after it.
  host.WaitForInput(100);
  HOST_MOUSE_EVENT event{};
  EXPECT_FALSE(host.ReadMouseEvent(&event));
  EXPECT_TRUE(host.KeyPending());
}

TEST(HeadlessBackendTest, ScreenHasTheSettingsSize) {
  HOST_SETTINGS settings = SmallScreen();
  settings.screen_width = 640;
  settings.screen_height = 400;
  HEADLESS_BACKEND host(settings, {});
  EXPECT_EQ(host.ScreenPixels(), nullptr);
  // The size asked for gives way to the settings: 640 by 480 is requested and 640 by 400 opened.
  // The pixel pointer is valid only between OpenScreen and CloseScreen.
  ASSERT_EQ(host.OpenScreen(640, 480), 0);
  EXPECT_EQ(host.ScreenWidth(), 640);
  EXPECT_EQ(host.ScreenHeight(), 400);
  EXPECT_EQ(host.ScreenPitch(), 640);
  ASSERT_NE(host.ScreenPixels(), nullptr);
  host.CloseScreen();
  EXPECT_EQ(host.ScreenPixels(), nullptr);
  EXPECT_EQ(host.ScreenWidth(), 0);
}

TEST(HeadlessBackendTest, PaletteStartsBlackAndClipsAtTheEnd) {
  HEADLESS_BACKEND host(SmallScreen(), {});
  uint8_t all[256 * 3];
  // A non-zero fill shows that GetPalette wrote every byte, since the buffer would otherwise keep
  // 0x55.
  std::memset(all, 0x55, sizeof all);
  host.GetPalette(0, 256, all);
  for (uint8_t v : all) ASSERT_EQ(v, 0);
  const uint8_t rgb[6] = {1, 2, 3, 4, 5, 6};
  host.SetPalette(255, 2, rgb);  // only entry 255 exists
  uint8_t back[3] = {};
  host.GetPalette(255, 1, back);
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[2], 3);
}

// Reads a PNG back as RGB with libpng; empty when it cannot.
std::vector<uint8_t> ReadPngRgb(const std::string& path, int* width, int* height) {
  png_image image;
  // libpng's simplified reader needs the structure zeroed and its version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // The format is chosen after the header is read and before the size is computed: PNG_IMAGE_SIZE
  // uses both the format and the dimensions, and the final read converts the pixels to that
  // format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return rgb;
}

TEST(HeadlessBackendTest, ScreenshotShowsTheScreenThroughThePalette) {
  TEMP_DRIVE drive;
  HOST_SETTINGS settings = SmallScreen();
  settings.screen_width = 5;
  settings.screen_height = 3;
  settings.shots = drive.Root().string();
  HEADLESS_BACKEND host(settings, Script("shot menu/first.png\n"));
  ASSERT_EQ(host.OpenScreen(640, 480), 0);
  const uint8_t rgb[3] = {10, 20, 30};
  host.SetPalette(7, 1, rgb);
  // Screen bytes are palette indexes and rows are ScreenPitch apart; this is column 3 of row 1,
  // shown in the colour of entry 7.
  host.ScreenPixels()[1 * host.ScreenPitch() + 3] = 7;
  host.Poll();
  // Polling past the last action does not log "script end"; that line comes when the program waits
  // for input.
  EXPECT_EQ(host.LogLines(), std::vector<std::string>{"shot menu/first.png"});

  int width = 0, height = 0;
  // The test does not create the menu directory: a scripted shot makes the directories in its
  // name, unlike a direct SaveScreenshot call.
  std::vector<uint8_t> pixels = ReadPngRgb((drive.Root() / "menu" / "first.png").string(), &width, &height);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Three bytes per pixel without row padding: the lit pixel starts at (1 * 5 + 3) * 3 = 24.
      const uint8_t* p = &pixels[(y * 5 + x) * 3];
      bool lit = x == 3 && y == 1;
      EXPECT_EQ(p[0], lit ? 10 : 0) << x << "," << y;
      EXPECT_EQ(p[1], lit ? 20 : 0) << x << "," << y;
      EXPECT_EQ(p[2], lit ? 30 : 0) << x << "," << y;
    }
  }

  // The same picture gives the same bytes.
  std::string again = (drive.Root() / "again.png").string();
  ASSERT_EQ(host.SaveScreenshot(again.c_str()), 0);
  EXPECT_EQ(drive.Read("again.png"), drive.Read("menu/first.png"));
}

TEST(HeadlessBackendTest, ShotsStillAskedForWhenTheProgramEndsShowItsLastPicture) {
  TEMP_DRIVE drive;
  HOST_SETTINGS settings = SmallScreen();
  settings.shots = drive.Root().string();
  settings.log = (drive.Root() / "host.log").string();
  auto host =
      std::make_unique<HEADLESS_BACKEND>(settings, Script("wait 10\nshot early.png\nwait 990\nshot end.png\nkey Enter\n"
                                                          "log never\nwait 5000\nshot later.png\nclose\n"));
  ASSERT_EQ(host->OpenScreen(640, 480), 0);
  // The shot due at 10 ms is taken during the delay without a poll, while a scripted key would
  // wait for one.
  host->Delay(20);
  EXPECT_EQ(host->LogLines(), std::vector<std::string>{"shot early.png"});
  const uint8_t grey[3] = {90, 90, 90};
  // Entry 7 needs a colour of its own, as the palette starts black and the drawn pixel would not
  // show in the shot.
  host->SetPalette(7, 1, grey);
  host->ScreenPixels()[0] = 7;  // the last thing the program drew
  host->CloseScreen();
  EXPECT_EQ(host->LogLines().size(), 1u);  // a program may open its screen again
  // Destroying the backend takes the remaining shots at once, although later.png was due only at
  // 6000 ms. The picture of the closed screen must therefore be kept until then.
  host.reset();
  // Every shot left is taken of that picture; keys, close and log lines have no one to reach.
  EXPECT_EQ(drive.Read("host.log"), "shot early.png\nshot end.png\nshot later.png\n");
  EXPECT_EQ(drive.Read("end.png"), drive.Read("later.png"));
  EXPECT_NE(drive.Read("early.png"), drive.Read("end.png"));
}

TEST(HeadlessBackendTest, ScriptCloseIsTakenOnceAndEndsAWait) {
  HEADLESS_BACKEND host(SmallScreen(), Script("wait 100\nclose\n"));
  EXPECT_FALSE(host.TakeCloseRequest());
  // The button falls due at 100 ms, so 900 ms of this wait are left unused.
  host.WaitForInput(1000);  // the press of the close button ends the wait as input does
  EXPECT_EQ(host.VirtualMicroseconds() / 1000, 100u);
  // Taking the request clears it, so one press is reported to the program once.
  EXPECT_TRUE(host.TakeCloseRequest());
  EXPECT_FALSE(host.TakeCloseRequest());
  EXPECT_EQ(host.LogLines(), std::vector<std::string>{"close"});
}

TEST(HeadlessBackendTest, ScreenshotFailuresLeaveNoFile) {
  TEMP_DRIVE drive;
  HEADLESS_BACKEND host(SmallScreen(), {});
  std::string path = (drive.Root() / "shot.png").string();
  EXPECT_EQ(host.SaveScreenshot(path.c_str()), -1);  // no screen open yet
  ASSERT_EQ(host.OpenScreen(320, 200), 0);
  std::string nowhere = (drive.Root() / "no" / "such" / "dir" / "shot.png").string();
  EXPECT_EQ(host.SaveScreenshot(nowhere.c_str()), -1);
  // Neither failed call may leave a partial file or a newly made directory behind.
  EXPECT_TRUE(std::filesystem::is_empty(drive.Root()));
}

// Reached from the callback through the user pointer given to OpenAudio, so it has to live as long
// as the device may ask for sound.
struct AUDIO_COUNTER {
  uint64_t frames = 0;
  int calls = 0;
  int largest = 0;
};

void CountFrames(void* user, int16_t* samples, int frames) {
  auto* counter = static_cast<AUDIO_COUNTER*>(user);
  counter->frames += static_cast<uint64_t>(frames);
  counter->calls += 1;
  counter->largest = std::max(counter->largest, frames);
  // Two channels are interleaved, so a block holds frames * 2 samples.
  for (int i = 0; i < frames * 2; ++i) EXPECT_EQ(samples[i], 0) << "the block starts silent";
  samples[0] = 1234;  // dirty the buffer: the next block must be silent again
}

TEST(HeadlessBackendTest, AudioConsumesItsRateOnTheVirtualClock) {
  HEADLESS_BACKEND host(SmallScreen(), {});
  AUDIO_COUNTER counter;
  // A device without a callback is refused, and the refusal does not stop the next call from
  // opening it.
  EXPECT_EQ(host.OpenAudio(22050, 2, nullptr, &counter), -1);
  ASSERT_EQ(host.OpenAudio(22050, 2, CountFrames, &counter), 0);
  host.Delay(1000);
  EXPECT_EQ(counter.frames, 22050u);
  EXPECT_EQ(counter.largest, 1024);
  // One second takes 21 full blocks of 1024, or 21504 frames, and a last one of 546.
  EXPECT_EQ(counter.calls, 22);

  // While locked the device waits, then catches up.
  host.LockAudio();
  host.Delay(100);
  EXPECT_EQ(counter.frames, 22050u);
  host.UnlockAudio();
  // The catching up happens on this reading, which also adds its own 100 microseconds: 1.1001 *
  // 22050 is 24257.2, so 24257 frames in total and 2207 of them new.
  host.Milliseconds();
  EXPECT_EQ(counter.frames, 22050u + 2207u);  // 1.1001 s at 22050 Hz

  host.CloseAudio();
  host.Delay(1000);
  EXPECT_EQ(counter.frames, 22050u + 2207u);
}

TEST(HeadlessBackendTest, LogGoesToMemoryAndIsAppendedToTheFile) {
  TEMP_DRIVE drive;
  // Text already in the file shows that opening the log appends and does not truncate.
  drive.Write("host.log", std::string("earlier run\n"));
  HOST_SETTINGS settings = SmallScreen();
  settings.log = (drive.Root() / "host.log").string();
  {
    HEADLESS_BACKEND host(settings, Script("log marker one\n"));
    host.SetTitle("TARNW");
    host.Log("sound", "beep 440");
    host.Poll();
    EXPECT_EQ(host.Title(), "TARNW");
    // Titles, the program's own lines and script lines share one log in the order they happen,
    // each led by its category.
    EXPECT_EQ(host.LogLines(), (std::vector<std::string>{"title TARNW", "sound beep 440", "script marker one"}));
    // Each line is in the file at once, before the backend closes it.
    EXPECT_EQ(drive.Read("host.log"), "earlier run\ntitle TARNW\nsound beep 440\nscript marker one\n");
  }
}

TEST(HeadlessBackendDeathTest, TimeLimitEndsTheRun) {
  HOST_SETTINGS settings = SmallScreen();
  // The delay below lands on 2000000 microseconds, which passes; the reading after it adds 100 and
  // goes over the limit. EXPECT_EXIT runs the block in a child process, so the exit does not end
  // the test program.
  settings.time_limit_s = 2;
  EXPECT_EXIT(
      {
        HEADLESS_BACKEND host(settings, {});
        host.Delay(2000);  // exactly at the limit is still allowed
        host.Milliseconds();
      },
      testing::ExitedWithCode(124), "headless: time limit reached");
}

TEST(HeadlessBackendDeathTest, AnUntilThatNeverComesEndsTheRun) {
  // The loop offers 100 s of waiting, more than the 60 s an until may take, and it is bounded so
  // that a missing exit fails the test and does not hang it.
  EXPECT_EXIT(
      {
        HEADLESS_BACKEND host(SmallScreen(), Script("until title Nowhere\n"));
        for (int i = 0; i < 100; ++i) host.WaitForInput(1000);
      },
      testing::ExitedWithCode(3), "script line 1: nothing logged began with \"title Nowhere\" within 60000 ms");
}

TEST(HeadlessBackendDeathTest, BadScriptEndsTheRunAtStart) {
  TEMP_DRIVE drive;
  drive.Write("bad.txt", std::string("wait 10\n\nhop 3\n"));
  HOST_SETTINGS settings = SmallScreen();
  settings.script = (drive.Root() / "bad.txt").string();
  EXPECT_EXIT(CreateHeadlessBackend(settings), testing::ExitedWithCode(2),
              "headless: script line 3: unknown command \"hop\"");
  // An unreadable script ends the run with the same code 2 as a faulty one; only the message tells
  // them apart.
  settings.script = (drive.Root() / "missing.txt").string();
  EXPECT_EXIT(CreateHeadlessBackend(settings), testing::ExitedWithCode(2), "headless: cannot read the script");
}

}  // namespace
