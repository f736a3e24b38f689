// The contents of the resource and help files, and a handful of seed files for the fuzzer
// of their reader: valid files and the near misses next to them.
#include "datagen/storage_contents.h"

#include <filesystem>
#include <system_error>

#include "datagen/byte_writer.h"
#include "datagen/pictures/resource_images.h"
#include "datagen/storage_help.h"
#include "datagen/storage_writer.h"

namespace fs = std::filesystem;

namespace {

void AddImage(STORAGE_WRITER* writer, const std::string& directory, int16_t id, const std::string& name) {
  const ART_CANVAS image = DrawArtImage(name);
  writer->AddObject(directory + "~" + name, id, MakeStorageImage(image.Width(), image.Height(), image.Pixels()));
}

std::vector<uint8_t> HelpTopicData(const std::string& title, const std::string& text) {
  BYTE_WRITER out;
  PutStorageString(&out, title);
  PutStorageString(&out, text);
  return out.Take();
}

}  // namespace

std::vector<uint8_t> BuildResourceFile(bool setup) {
  STORAGE_WRITER writer;
  if (!setup) {
    writer.AddDirectory("~UI_BITMAP");
    for (const std::string& name : ArtBitmapNames()) AddImage(&writer, "~UI_BITMAP", STORAGE_ID_BITMAP, name);
  }
  writer.AddDirectory("~UI_ICON");
  // The setup shows only its main icon and the error report's icon.
  const size_t icons = setup ? 2 : ArtIconNames().size();
  for (size_t i = 0; i < icons; ++i) AddImage(&writer, "~UI_ICON", STORAGE_ID_ICON, ArtIconNames()[i]);
  return writer.Build();
}

std::vector<uint8_t> BuildHelpFile(bool setup) {
  STORAGE_WRITER writer;
  writer.AddDirectory("~UI_HELP");
  for (const HELP_TOPIC& topic : setup ? SetupHelpTopics() : GameHelpTopics())
    writer.AddObject(std::string("~UI_HELP~") + topic.name, topic.context, HelpTopicData(topic.title, topic.text));
  return writer.Build();
}

bool WriteStorageFuzzSeeds(const std::string& dir) {
  const fs::path folder = fs::path(dir) / "storage";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return false;

  // A small tree with an object past the direct blocks, wide entries and a 3.0 header.
  STORAGE_WRITER tree;
  tree.UseWideInodeEntries(true);
  tree.SetVersion(3, 0);
  tree.AddObject("~UI_HELP~Topic", 7, HelpTopicData("Title", "Text\nmore"));
  tree.AddObject("~UI_HELP~Cut", 8, {5, 0, 'a'});
  tree.AddObject("~UI_ICON~BIG", STORAGE_ID_ICON, std::vector<uint8_t>(22 * 256 + 7, 9));
  tree.AddObject("~A~B~C", 1, {1, 0, 1, 0, 9});
  std::vector<uint8_t> bad_magic = BuildHelpFile(true);
  bad_magic[66] ^= 1;
  std::vector<uint8_t> cut = BuildResourceFile(true);
  cut.resize(cut.size() / 2);

  return WriteHostFile((folder / "help.twh").string(), BuildHelpFile(true)) &&
         WriteHostFile((folder / "icons.twd").string(), BuildResourceFile(true)) &&
         WriteHostFile((folder / "tree.twd").string(), tree.Build()) &&
         WriteHostFile((folder / "magic.twd").string(), bad_magic) && WriteHostFile((folder / "cut.twd").string(), cut);
}
