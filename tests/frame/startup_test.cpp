// Start-up of the real TARNW on damaged copies of the generated run directory: every failure
// prints its exact message and ends with its code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "datagen/catalogue.h"
#include "datagen/container_writer.h"
#include "datagen/pictures/credits_art.h"
#include "datagen/pictures/dialog_art.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/intro_art.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/pictures/map_chart.h"
#include "datagen/run_directory.h"
#include "datagen/site/site_map.h"
#include "datagen/site/site_model.h"
#include "support/run_copy.h"

namespace fs = std::filesystem;

namespace {

// Carries the exit code, or -1 if the command did not exit normally, and what was written to
// stdout. Text on stderr is read through RUN_DIRECTORY::Errors().
struct RUN_RESULT {
  int code;
  std::string out;
};

// One generated run directory per test process; each test works on a copy of it, in which
// the large sound container is a hard link (no test writes into it in place).
class GENERATED_RUN_DIRECTORY {
 public:
  GENERATED_RUN_DIRECTORY() : root_(TempName("tarnw-generated-")) {
    fs::create_directories(root_);
    // The result is kept, not checked, because a constructor cannot fail a single test. CopyTo()
    // hands it on, and every test that needs a copy then fails by its own expectation.
    ok_ = WriteRunDirectory(root_.string()) == 0;
    fs::copy_file(fs::path(TARNW_GAME_DIR) / "TARNW", root_ / "TARNW");
    // The SDL2 backend's module, which the program opens from its own directory.
#ifdef TARNW_HAVE_SDL
    fs::copy_file(fs::path(TARNW_GAME_DIR) / "tarnw_host_sdl.so", root_ / "tarnw_host_sdl.so");
#endif
  }
  // The error-code form of remove_all does not throw on a file it cannot delete, which matters in
  // a destructor.
  ~GENERATED_RUN_DIRECTORY() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool CopyTo(const fs::path& target) const {
    if (!ok_ || !CopyRunDirectory(root_, target)) return false;
    std::error_code ec;
    // The program must be executable in the copy. An error is ignored here; it would show as a
    // failed run.
    fs::permissions(target / "TARNW", fs::perms::owner_all, fs::perm_options::add, ec);
    return true;
  }

 private:
  fs::path root_;
  bool ok_ = false;
};

// Built on first use and removed when the process ends, so the costly generation happens once.
// Tests get it as const and can only copy from it.
const GENERATED_RUN_DIRECTORY& Generated() {
  static GENERATED_RUN_DIRECTORY generated;
  return generated;
}

// A generated run directory with the program in it, in a temporary place.
class RUN_DIRECTORY {
 public:
  // The run directory sits one level below base_. That leaves room beside it for the output files
  // and scripts, and gives the tests a working directory and a drive root that differ from the run
  // directory.
  RUN_DIRECTORY() : base_(TempName("tarnw-start-")) {
    root_ = base_ / "game";
    fs::create_directories(root_);
    EXPECT_TRUE(Generated().CopyTo(root_));
  }
  ~RUN_DIRECTORY() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  const fs::path& Root() const { return root_; }
  const fs::path& Base() const { return base_; }

  // Replaces the line starting with `key` in the configuration (or removes it when empty).
  void SetConfigLine(const std::string& key, const std::string& line) {
    std::string text = ReadFile(root_ / "tarnw.CFG"), out;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      // The piece keeps its own newline, so lines that do not match are written back byte for
      // byte.
      std::string current = text.substr(start, end - start + 1);
      // The key includes its "=", so VERSION= matches the line of exactly that name. Each line
      // that begins with the key is replaced.
      if (current.compare(0, key.size(), key) == 0) {
        // The old line went together with its ending, so the new one needs its own "\r\n".
        if (!line.empty()) out += line + "\r\n";
      } else {
        out += current;
      }
      start = end + 1;
    }
    WriteFile(root_ / "tarnw.CFG", out);
  }

  // What the last run wrote on stderr.
  std::string Errors() const { return ReadFile(base_ / "stderr.txt"); }

  // Runs TARNW headless from `cwd` (default: the base directory, not the run directory).
  RUN_RESULT Run(const std::string& args = "", const std::string& env = "", const fs::path& cwd = {}) const {
    // `env` is put behind TARNW_HOST=headless on the command line, and the later assignment wins:
    // a test that passes TARNW_HOST=sdl gets the SDL backend.
    fs::path out = base_ / "stdout.txt";
    // A run that hangs is ended, so that it fails rather than stops the tests.
    std::string command = "cd '" + (cwd.empty() ? base_ : cwd).string() +
                          "' && timeout -k 5 120 env TARNW_HOST=headless " + env + " '" + (root_ / "TARNW").string() +
                          "' " + args + " > '" + out.string() + "' 2> '" + (base_ / "stderr.txt").string() +
                          "' < /dev/null";
    // A run still going after 120 seconds is told to end and is killed 5 seconds later. It then
    // comes back as a code such as 124, which no test expects.
    int status = std::system(command.c_str());
    RUN_RESULT result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
    return result;
  }

 private:
  fs::path base_;
  fs::path root_;
};

const char kConfigError[] = "\nError reading configuration file:  # %d\n\nRun setup program again.";

// Fills the number into the full text, so the tests compare the whole output and not just the
// code. The result is well under the 128 bytes of the buffer.
std::string ConfigError(int code) {
  char text[128];
  std::snprintf(text, sizeof text, kConfigError, code);
  return text;
}

TEST(StartupTest, GeneratedRunDirectoryStartsCleanly) {
  RUN_DIRECTORY run;
  // The run starts in the base directory, one level above the run directory, so the program has to
  // find its files from its own place and not from the working directory.
  RUN_RESULT r = run.Run();
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

// One key can fail in several ways, each with its own code: VERSION=101 gives 10, while a missing
// VERSION line gives 4. An empty second column makes SetConfigLine remove the line.
TEST(StartupTest, ConfigurationFailuresReportTheirCode) {
  struct CASE {
    const char* key;
    const char* line;
    int code;
  } cases[] = {
      {"VERSION=", "VERSION=101", 10},          {"VERSION=", "", 4},
      {"RUNPATH=", "RUNPATH=C:\\SITES\\", 200}, {"RUNPATH=", "RUNPATH=C:\\NOWHERE\\", 5},
      {"INSTPATH=", "INSTPATH=1:\\", 6},        {"DISPLAYID=", "DISPLAYID=VESA", 11},
      {"SOUNDMODE=", "SOUNDMODE=x", 13},        {"FOPTIONMOUSE=", "FOPTIONMOUSE=6", 15},
      {"DISPLAYMODE=", "DISPLAYMODE=0", 100},
  };
  // Each row damages a fresh copy, so the reported code can only come from that one line.
  for (const CASE& c : cases) {
    RUN_DIRECTORY run;
    run.SetConfigLine(c.key, c.line);
    RUN_RESULT r = run.Run();
    EXPECT_EQ(r.code, 1) << c.line;
    EXPECT_EQ(r.out, ConfigError(c.code)) << c.line;
  }
  RUN_DIRECTORY run;
  // A configuration that is not there at all has its own code, 1.
  fs::remove(run.Root() / "tarnw.CFG");
  RUN_RESULT r = run.Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, ConfigError(1));
}

TEST(StartupTest, TheFirstBadContainerIsReportedByNumber) {
  // The empty first entry makes the index equal to the number in the message.
  const char* files[] = {"",
                         "TARNW.TCF",
                         "SITES/BO_OSTRL.TCS",
                         "SITES/BO_OSTRL.TCH",
                         "SITES/BO_OSTRL.TCI",
                         "SITES/BO_OSTRL.TCT",
                         "EQUIPMT/TARNW.TCE",
                         "SITES/BO_OSTRL.TCR"};
  for (int number = 1; number <= 7; ++number) {
    // Each container is tried both missing and damaged. The damaged text begins with the same five
    // letters as the container header used further down, so a check of those letters alone would
    // let it pass.
    for (bool missing : {true, false}) {
      RUN_DIRECTORY run;
      if (missing)
        fs::remove(run.Root() / files[number]);
      else
        WriteFile(run.Root() / files[number], "ZOZUVX and not a container");
      // A later container that is also bad must not be the one reported.
      if (number < 7) fs::remove(run.Root() / files[7]);
      RUN_RESULT r = run.Run();
      EXPECT_EQ(r.code, 1) << files[number] << (missing ? " missing" : " damaged");
      EXPECT_EQ(r.out, "\nError reading data file #" + std::to_string(number))
          << files[number] << (missing ? " missing" : " damaged");
    }
  }
}

TEST(StartupTest, AFifoOrDirectoryInPlaceOfAFileIsTheMissingFile) {
  struct CASE {
    const char* file;
    std::string out;
  } cases[] = {
      {"TARNW.TCF", "\nError reading data file #1"},
      {"SITES/BO_OSTRL.TCS", "\nError reading data file #2"},
      {"TARNW.TRO", "\nError loading trophies file."},
      {"tarnw.CFG", ConfigError(1)},
  };
  for (const CASE& c : cases) {
    for (bool fifo : {true, false}) {
      SCOPED_TRACE(std::string(c.file) + (fifo ? " as a FIFO" : " as a directory"));
      RUN_DIRECTORY run;
      const fs::path path = run.Root() / c.file;
      // The name has to be free first: mkfifo refuses an existing path.
      fs::remove(path);
      // Opening a FIFO for reading normally blocks until a writer comes, so a start that simply
      // opened it would hang until the time limit. The directory gets a child so that it is not
      // empty.
      if (fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      else
        fs::create_directories(path / "INSIDE");
      RUN_RESULT r = run.Run();
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.out, c.out);
    }
  }
}

// The switch is found in any letter case and anywhere in the arguments, even as the beginning of a
// longer word, as "/NoAudioPlease" shows. The last row has no switch and no changed mode, and
// there the missing container still stops the start.
TEST(StartupTest, SoundOffNeedsNoSoundContainer) {
  struct CASE {
    const char* args;
    const char* sound_mode;
    int code;
  } cases[] = {
      {"/NOAUDIO", nullptr, 0}, {"/noaudio", nullptr, 0}, {"something /NoAudioPlease", nullptr, 0},
      {"", "SOUNDMODE=1", 0},   {"", nullptr, 1},
  };
  for (const CASE& c : cases) {
    RUN_DIRECTORY run;
    fs::remove(run.Root() / "SITES" / "BO_OSTRL.TCR");
    if (c.sound_mode) run.SetConfigLine("SOUNDMODE=", c.sound_mode);
    RUN_RESULT r = run.Run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_EQ(r.out, c.code ? "\nError reading data file #7" : "") << c.args;
  }
}

TEST(StartupTest, NoMemoryForTheRodBendTableEndsTheStartAfterTheContainers) {
  // The length is given because the text holds zero bytes: without it the string would end after
  // five letters. Five letters and eleven bytes make the 16.
  const std::string empty_sounds("ZOZUV\0\1\0\0\0\0\0\0\0\0\0", 16);
  struct CASE {
    const char* name;
    const char* damaged;  // a file made unreadable as well, or null
    const char* out;
  } cases[] = {
      {"the table alone", nullptr, "\nError initializing rod memory pool."},
      {"the equipment catalogue before it", "EQUIPMT/TARNW.TCE", "\nError reading data file #6"},
      {"the sound driver after it", "SITES/BO_OSTRL.TCR", "\nError initializing rod memory pool."},
  };
  // The rows fix the order of the start: the equipment container is read before the table is
  // allocated, and the sound driver starts after it. With two faults present, the earlier step is
  // the one reported.
  for (const CASE& c : cases) {
    RUN_DIRECTORY run;
    if (c.damaged != nullptr) {
      // The sound file becomes a well-formed container without entries, not garbage. It passes the
      // container check, so its own failure would come only at the sound driver, after the table.
      WriteFile(run.Root() / c.damaged,
                std::string(c.damaged).find("TCR") != std::string::npos ? empty_sounds : "not a container");
    }
    // One byte less than the limit that works below, so the pair of runs pins the exact size at
    // which the start begins to succeed.
    RUN_RESULT r = run.Run("", "TARNW_MALLOC_LIMIT=127008");
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
  }
  // Room for it, and the program starts.
  RUN_DIRECTORY run;
  EXPECT_EQ(run.Run("", "TARNW_MALLOC_LIMIT=127009").code, 0);
}

TEST(StartupTest, OldDosIsRefused) {
  RUN_DIRECTORY run;
  RUN_RESULT r = run.Run("", "TARNW_DOS_VERSION=4.01");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "\nThis program requires DOS version 5.0 or higher.\n");
}

// Drive C is mapped to a sibling of the run directory, so no drive path leads to the program. Both
// messages are expected, first the one about the drive letter and then the one about the
// directory.
TEST(StartupTest, ProgramOutsideEveryDriveCannotChangeToItsDirectory) {
  RUN_DIRECTORY run;
  fs::create_directories(run.Base() / "elsewhere");
  RUN_RESULT r = run.Run("", "TARNW_DRIVE_C='" + (run.Base() / "elsewhere").string() + "'");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out,
            "\nInvalid run drive letter.\nRun drive letter id must be in ['A'..'Z']."
            "\nError changing for main directory.\n");
}

TEST(StartupTest, RunDirectoryBelowTheDriveRootStarts) {
  RUN_DIRECTORY run;
  // Drive C is the base directory here, so C:\game is the run directory. The two settings differ
  // in letter case and in the closing backslash, and both must be accepted as the same place.
  run.SetConfigLine("RUNPATH=", "RUNPATH=C:\\game");
  run.SetConfigLine("INSTPATH=", "INSTPATH=c:\\GAME\\");
  RUN_RESULT r = run.Run("", "TARNW_DRIVE_C='" + run.Base().string() + "'");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

TEST(StartupTest, StaleFailureLogIsRemovedFromTheRunDirectoryOnly) {
  RUN_DIRECTORY run;
  WriteFile(run.Root() / "TARNW.BUG", "Error allocating 99 bytes !!!");
  // Run() starts in the base directory, so a program that deleted the log by its bare name would
  // hit this file instead.
  WriteFile(run.Base() / "TARNW.BUG", "someone else's file");
  RUN_RESULT r = run.Run();
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(fs::exists(run.Root() / "TARNW.BUG"));
  EXPECT_TRUE(fs::exists(run.Base() / "TARNW.BUG"));
}

TEST(StartupTest, MovedRunDirectoryStillStarts) {
  RUN_DIRECTORY run;
  fs::rename(run.Root(), run.Base() / "moved");
  fs::path moved = run.Base() / "moved";
  // Run() cannot be used after the rename, since it still builds its path from the old root. The
  // moved copy lies under the base directory and is cleaned up with it.
  std::string command = "cd / && env TARNW_HOST=headless '" + (moved / "TARNW").string() + "' > /dev/null";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

namespace {

TEST(StartupTest, TrophyTableMustLoad) {
  struct CASE {
    const char* name;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"missing", [](const fs::path& root) { fs::remove(root / "TARNW.TRO"); }},
      {"short", [](const fs::path& root) { fs::resize_file(root / "TARNW.TRO", 2287); }},
      {"wrong version",
       [](const fs::path& root) {
         // Opened for reading and writing, which keeps the contents; only the byte at offset 8
         // changes and the size stays as it was.
         std::fstream file(root / "TARNW.TRO", std::ios::binary | std::ios::in | std::ios::out);
         file.seekp(8);
         file.put(3);
       }},
  };
  for (const CASE& c : cases) {
    RUN_DIRECTORY run;
    c.damage(run.Root());
    RUN_RESULT r = run.Run();
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.out, "\nError loading trophies file.") << c.name;
  }
}

}  // namespace

namespace {

TEST(StartupTest, SmallScreenEndsQuietlyWithCodeZero) {
  RUN_DIRECTORY run;
  RUN_RESULT r = run.Run("", "TARNW_SCREEN=640x400");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

TEST(StartupTest, UnknownDisplayModeIsAGraphicDriverError) {
  RUN_DIRECTORY run;
  // Unlike DISPLAYMODE=0, which the configuration check refuses with code 100, this number passes
  // that check and fails only when the display is started. The code behind the "#" is left open.
  run.SetConfigLine("DISPLAYMODE=", "DISPLAYMODE=12345");
  RUN_RESULT r = run.Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out.rfind("\nError initializing graphic driver:  # ", 0), 0u) << r.out;
}

}  // namespace

namespace {

TEST(StartupTest, SoundDriverFailuresReportTheirCode) {
  const std::string empty_container("ZOZUV\0\1\0\0\0\0\0\0\0\0\0", 16);
  struct CASE {
    const char* name;
    bool empty_sounds;
    const char* env;
    const char* out;
  } cases[] = {
      {"a preload is missing", true, "", "\nError initializing audio driver:  # 5"},
      {"no audio device", false, "TARNW_HOST=sdl SDL_AUDIODRIVER=no-such-driver SDL_VIDEODRIVER=offscreen",
       "\nError initializing audio driver:  # 1"},
  };
  for (const CASE& c : cases) {
    RUN_DIRECTORY run;
    // A container without entries can still be read, so the start gets past data file #7 and fails
    // when the driver looks for the sounds it loads in advance.
    if (c.empty_sounds) WriteFile(run.Root() / "SITES" / "BO_OSTRL.TCR", empty_container);
    RUN_RESULT r = run.Run("", c.env);
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    // "/NOAUDIO" starts all the same (headless, where the run ends with its script).
    EXPECT_EQ(run.Run("/NOAUDIO").code, 0) << c.name;
  }
}

}  // namespace

namespace {

#ifdef TARNW_HAVE_SDL
// A missing backend shows first where it is first needed: the audio driver starts before the
// graphic driver, so without a switch the audio error ends the start, and with /NOAUDIO the
// graphic one does.
TEST(StartupTest, MissingSdlModuleIsNamedAndTheDriverErrorFollows) {
  const char* const sdl = "TARNW_HOST=sdl SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen";
  RUN_DIRECTORY run;
  const fs::path module = run.Root() / "tarnw_host_sdl.so";
  fs::remove(module);
  struct CASE {
    const char* args;
    const char* out;
  } cases[] = {
      {"", "\nError initializing audio driver:  # 1"},
      {"/NOAUDIO", "\nError initializing graphic driver:  # 2"},
  };
  for (const CASE& c : cases) {
    RUN_RESULT r = run.Run(c.args, sdl);
    EXPECT_EQ(r.code, 1) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    // A prefix test, since more text may follow on stderr. The wording after the path comes from
    // the system's loader.
    EXPECT_EQ(run.Errors().rfind("Cannot load the SDL2 backend: " + module.string() +
                                     ": cannot open shared object file: No such file or directory\n",
                                 0),
              0u)
        << run.Errors();
  }
  // A module of another kind in its place is refused with the loader's words.
  WriteFile(module, std::string(256, 'x'));
  // The 256 bytes are longer than an ELF header, so the loader gets as far as judging the header
  // and does not complain of a short file.
  RUN_RESULT r = run.Run("/NOAUDIO", sdl);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(run.Errors().rfind("Cannot load the SDL2 backend: " + module.string() + ": invalid ELF header\n", 0), 0u)
      << run.Errors();
}
#endif

}  // namespace

namespace {

// The site container rebuilt with its lake model and map as given (an empty model: none).
void WriteSiteContainer(const fs::path& root, const std::vector<uint8_t>& model, const std::vector<uint8_t>& map) {
  CONTAINER_WRITER site;
  AddSiteEntries(site);
  // Left out for an empty model, which gives the case of a site without the entry, reported as
  // code 1.
  if (!model.empty()) site.Add("O-TDDB01.TWL", model);
  site.Add("TDMAP01.TWM", map);
  fs::remove(root / "SITES" / "BO_OSTRL.TCS");
  ASSERT_TRUE(site.Write((root / "SITES" / "BO_OSTRL.TCS").string()));
}

TEST(StartupTest, DamagedLakeSiteIsReportedByItsCode) {
  const std::vector<uint8_t> model = BuildSiteModelFile(), map = BuildSiteMapFile();
  std::vector<uint8_t> bad_nul = model, version4 = model, cut = model, map_version1 = map;
  // Index 6 is the seventh byte. The next line changes the byte after it, which holds the model's
  // version; in the map file the version is at index 8.
  bad_nul[6] = 'X';
  version4[7] = 4;
  cut.resize(cut.size() - 9);  // the last plane short
  map_version1[8] = 1;
  const struct {
    const char* name;
    std::vector<uint8_t> model, map;
    const char* out;
  } cases[] = {
      {"no lake model", {}, map, "\nError loading 3d model:  # 1"},
      {"a bad seventh byte", bad_nul, map, "\nError loading 3d model:  # 2"},
      {"model version 4", version4, map, "\nError loading 3d model:  # 3"},
      {"the planes cut short", cut, map, "\nError loading 3d model:  # 109"},
      {"map version 1", model, map_version1, "\nError loading 3d model:  # 3"},
  };
  // The map is loaded under the same message as the model: a wrong version in either ends with
  // code 3.
  for (const auto& c : cases) {
    RUN_DIRECTORY run;
    WriteSiteContainer(run.Root(), c.model, c.map);
    RUN_RESULT r = run.Run();
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
  }
}

TEST(StartupTest, NoHotSpotFilesStillReachesTheStartMenu) {
  // The start menu as the player first sees it, from a whole run directory and from one
  // whose hot-spot container holds no files: the same picture.
  const char script[] = "wait 300\nkey Enter\nwait 10500\nshot start_menu.png\n";
  std::string pictures[2];
  for (int damaged = 0; damaged < 2; ++damaged) {
    RUN_DIRECTORY run;
    if (damaged) {
      // The old file is removed and replaced by a valid container with no entries, so the
      // container check passes and only the hot spots are absent.
      fs::remove(run.Root() / "SITES" / "BO_OSTRL.TCH");
      ASSERT_TRUE(CONTAINER_WRITER().Write((run.Root() / "SITES" / "BO_OSTRL.TCH").string()));
    }
    WriteFile(run.Base() / "script.txt", script);
    const fs::path shots = run.Base() / "shots";
    // Made by the test, outside the run directory, so the two pictures do not mix with the
    // program's files.
    fs::create_directories(shots);
    RUN_RESULT r =
        run.Run("", "TARNW_SCRIPT='" + (run.Base() / "script.txt").string() + "' TARNW_SHOTS='" + shots.string() + "'");
    EXPECT_EQ(r.code, 0) << damaged;
    EXPECT_EQ(r.out, "") << damaged;
    pictures[damaged] = ReadFile(shots / "start_menu.png");
    // Two missing pictures would both read as empty and compare equal, so each must have content
    // before the comparison means anything.
    ASSERT_FALSE(pictures[damaged].empty()) << damaged;
  }
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST(StartupTest, MissingLakeViewPicturesAreReportedByTheirCode) {
  // The picture container as generated but for one of the lake view's start-up pictures.
  const struct {
    const char* missing;
    const char* out;
  } cases[] = {
      {"ANGLER01.TWI", "\nError initializing 3d view:  # 201"},
      {"SPLASH01.TWI", "\nError initializing 3d view:  # 201"},
      {"MAPPING1.TWI", "\nError initializing 3d view:  # 202"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    RUN_DIRECTORY run;
    // Every group of pictures is added as usual and one is taken out again, so the named picture
    // is the only difference from a full container.
    CONTAINER_WRITER pictures;
    AddMapPictures(pictures);
    AddLakeViewPictures(pictures);
    AddCreditsPictures(pictures);
    AddIntroPictures(pictures);
    AddDialogPictures(pictures);
    AddDockPictures(pictures);
    // Fails if the name was not there to remove; otherwise a renamed picture would leave the
    // container whole and the row would test nothing.
    ASSERT_TRUE(pictures.Remove(c.missing));
    fs::remove(run.Root() / "SITES" / "BO_OSTRL.TCI");
    ASSERT_TRUE(pictures.Write((run.Root() / "SITES" / "BO_OSTRL.TCI").string()));
    RUN_RESULT r = run.Run();
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, c.out);
  }
}

}  // namespace
