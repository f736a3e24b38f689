// The default data set: the configuration, the seven containers and the user directories
// that the programs expect but never create.
#include "datagen/run_directory.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"

namespace fs = std::filesystem;

namespace {

// The directories of the user's own files; the programs list and save into them.
const char* const kUserDirectories[] = {"ANGLERS", "EQUIPMT", "NOTEBOOK", "TRIPS", "SNAPSHOT", "TEXTFILE"};

// The containers, by their place in the run directory. Their entries are added by the
// builders of each kind of data.
struct CONTAINER_FILE {
  const char* path;
  CONTAINER_WRITER contents;
};

bool WriteText(const fs::path& path, const std::string& text) {
  return WriteHostFile(path.string(), std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

std::string DefaultConfigurationText() {
  // The drive C: of the programs is their own directory, so both paths are its root.
  const char* const lines[] = {
      "VERSION=100",
      "RUNPATH=C:\\",
      "INSTPATH=C:\\",
      "DISPLAYID=\"VESA SuperVGA\"",
      "DISPLAYMODE=6674",
      "INPUTID=\"Mouse driver\"",
      "INPUTMODE=1",
      "SOUNDID=\"Sound Blaster 16 / ASP / AWE32\"",
      "SOUNDMODE=57365",
      "SOUNDADDR=544",
      "SOUNDIRQ=7",
      "SOUNDDMA=1",
      "FOPTIONSONAR=1",
      "FOPTIONLAND=1",
      "FOPTIONMOUSE=2",
      "SOPTIONON=1",
      "SOPTIONBACKGROUND=1",
      "SOPTIONACTION=1",
      "SOPTIONCOMMENTS=1",
      "SOPTIONFISHING=1",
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

  // The configuration belongs to the player once it exists (the options are saved into it),
  // so it is written only when missing.
  const fs::path config = root / "tarnw.CFG";
  if (!fs::exists(config, ec) && !WriteText(config, DefaultConfigurationText())) {
    std::fprintf(stderr, "tarnw_datagen: cannot write %s\n", config.string().c_str());
    return 1;
  }

  CONTAINER_FILE containers[] = {
      {"TARNW.TCF", {}},          {"SITES/BO_OSTRL.TCS", {}}, {"SITES/BO_OSTRL.TCH", {}},
      {"SITES/BO_OSTRL.TCI", {}}, {"SITES/BO_OSTRL.TCT", {}}, {"EQUIPMT/TARNW.TCE", {}},
      {"SITES/BO_OSTRL.TCR", {}},
  };
  for (const CONTAINER_FILE& file : containers) {
    const fs::path path = root / file.path;
    if (!file.contents.Write(path.string())) {
      std::fprintf(stderr, "tarnw_datagen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
