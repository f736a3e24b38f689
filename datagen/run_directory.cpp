// The default data set: the configuration, the seven containers and the user directories
// that the programs expect but never create.
#include "datagen/run_directory.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/container_table.h"
#include "datagen/byte_writer.h"
#include "datagen/catalogue.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/pictures/bait_shop_art.h"
#include "datagen/pictures/catch_pictures.h"
#include "datagen/pictures/credits_art.h"
#include "datagen/pictures/dialog_art.h"
#include "datagen/pictures/dock_art.h"
#include "datagen/pictures/intro_art.h"
#include "datagen/pictures/lake_view_art.h"
#include "datagen/pictures/lure_art.h"
#include "datagen/pictures/map_chart.h"
#include "datagen/site/site_entries.h"
#include "datagen/sounds.h"
#include "datagen/storage_contents.h"
#include "datagen/texts.h"
#include "datagen/trophies.h"

namespace fs = std::filesystem;

namespace {

// The directories of the user's own files; the programs list and save into them.
const char* const kUserDirectories[] = {"ANGLERS", "EQUIPMT", "NOTEBOOK", "TRIPS", "SNAPSHOT", "TEXTFILE"};

// One container of the run directory: the program's table row and the entries the builders
// of each kind of data add.
struct CONTAINER_FILE {
  const CONTAINER_LOCATION* location;
  CONTAINER_WRITER contents;
};

// The host path of a container below the run directory (both bases are its root: the
// configuration names C:\ for the run and the install path).
fs::path ContainerHostPath(const fs::path& root, const CONTAINER_LOCATION& location) {
  std::string relative = location.dos_path;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return root / relative;
}

// A file that becomes the player's once it exists is written only when missing.
bool WriteWhenMissing(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  if (WriteHostFile(path.string(), bytes)) return true;
  std::fprintf(stderr, "tarnw_datagen: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

std::string DefaultConfigurationText() {
  // The drive C: of the programs is their own directory, so both paths are its root.
  const char* const lines[] = {
      "VERSION=100",         "RUNPATH=C:\\",
      "INSTPATH=C:\\",       "DISPLAYID=\"VESA SuperVGA\"",
      "DISPLAYMODE=6674",    "INPUTID=\"Mouse driver\"",
      "INPUTMODE=1",         "SOUNDID=\"Sound Blaster 16 / ASP / AWE32\"",
      "SOUNDMODE=57365",     "SOUNDADDR=544",
      "SOUNDIRQ=7",          "SOUNDDMA=1",
      "FOPTIONSONAR=1",      "FOPTIONLAND=1",
      "FOPTIONMOUSE=2",      "SOPTIONON=1",
      "SOPTIONBACKGROUND=1", "SOPTIONACTION=1",
      "SOPTIONCOMMENTS=1",   "SOPTIONFISHING=1",
  };
  std::string text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

int WriteRunDirectory(const std::string& dir) {
  std::error_code ec;
  const fs::path root(dir);
  fs::create_directories(root / "SITES", ec);
  for (const char* sub : kUserDirectories) fs::create_directories(root / sub, ec);
  if (ec) {
    std::fprintf(stderr, "tarnw_datagen: cannot create the directories under %s: %s\n", dir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  // The configuration (the options are saved into it), the trophy table and the default
  // angler belong to the player once they exist.
  const std::string config = DefaultConfigurationText();
  if (!WriteWhenMissing(root / "tarnw.CFG", std::vector<uint8_t>(config.begin(), config.end())) ||
      !WriteWhenMissing(root / "TARNW.TRO", BuildTrophyFile()) ||
      !WriteWhenMissing(root / "ANGLERS" / "DEFAULT_.ANG", BuildDefaultAngler()))
    return 1;

  // The containers by number, so each builder names the container it fills.
  CONTAINER_FILE containers[CONTAINER_LAST_NUMBER + 1] = {};
  for (const CONTAINER_LOCATION& location : g_container_locations) containers[location.number].location = &location;
  AddFontEntries(containers[CONTAINER_FONTS].contents);
  AddSiteEntries(containers[CONTAINER_SITE].contents);
  AddLakeSiteEntries(containers[CONTAINER_SITE].contents);
  AddHotSpotEntries(containers[CONTAINER_HOT_SPOTS].contents);
  AddMapPictures(containers[CONTAINER_PICTURES].contents);
  AddLakeViewPictures(containers[CONTAINER_PICTURES].contents);
  AddCreditsPictures(containers[CONTAINER_PICTURES].contents);
  AddIntroPictures(containers[CONTAINER_PICTURES].contents);
  AddDialogPictures(containers[CONTAINER_PICTURES].contents);
  AddDockPictures(containers[CONTAINER_PICTURES].contents);
  AddBaitShopPictures(containers[CONTAINER_PICTURES].contents);
  AddLurePictures(containers[CONTAINER_PICTURES].contents);
  AddCatchPictures(containers[CONTAINER_PICTURES].contents);
  AddTextEntries(containers[CONTAINER_TEXTS].contents);
  AddCatalogueEntries(containers[CONTAINER_EQUIPMENT].contents);
  AddSoundEntries(containers[CONTAINER_SOUNDS].contents);
  // The window-resource and help files of both programs.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } storage_files[] = {
      {"tarnw.twd", BuildResourceFile(false)},
      {"tarnw.twh", BuildHelpFile(false)},
      {"setup.twd", BuildResourceFile(true)},
      {"setup.twh", BuildHelpFile(true)},
  };
  for (const auto& file : storage_files) {
    const fs::path path = root / file.name;
    if (file.bytes.empty() || !WriteHostFile(path.string(), file.bytes)) {
      std::fprintf(stderr, "tarnw_datagen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }

  for (const CONTAINER_FILE& file : containers) {
    if (file.location == nullptr) continue;
    const fs::path path = ContainerHostPath(root, *file.location);
    if (!file.contents.Write(path.string())) {
      std::fprintf(stderr, "tarnw_datagen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
