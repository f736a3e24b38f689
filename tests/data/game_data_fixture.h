// The shared fixture of the game data tests: drive D: as the run path with the user
// directories, a small text container, a small lure list and scripted random draws.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/record_file.h"
#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "kits/dos/dos_system.h"
#include "platform/program_state.h"
#include "support/temp_drive.h"

// The random draws a test scripts; once they run out the draws are 0.
inline std::deque<int>& ScriptedDraws() {
  static std::deque<int> draws;
  return draws;
}

inline int NextScriptedDraw() {
  if (ScriptedDraws().empty()) return 0;
  int value = ScriptedDraws().front();
  ScriptedDraws().pop_front();
  return value;
}

// A lure list row as the catalogue gives it.
inline RECORD_LIST_ENTRY LureRow(const char* base, const char* description, int32_t category) {
  RECORD_LIST_ENTRY row{};
  std::snprintf(row.base, sizeof row.base, "%s", base);
  std::snprintf(row.description, sizeof row.description, "%s", description);
  row.type = REC_LURE;
  row.version = 0;
  row.value = category;
  return row;
}

class GAME_DATA_TEST : public ::testing::Test {
 protected:
  void SetUp() override {
    g_program.run_path = "D:\\";
    for (const char* dir : {"ANGLERS", "EQUIPMT", "NOTEBOOK", "TRIPS", "TEXTFILE"})
      std::filesystem::create_directories(drive_.Root() / dir);
    ScriptedDraws().clear();
    DosSetRandomSource(&NextScriptedDraw);
    lures_ = {LureRow("LURE001", "Red Crank", 0),      LureRow("LURE007", "Gold Spoon", 1),
              LureRow("LURE012", "Bass Popper", 2),    LureRow("LURE035", "Minnows", 7),
              LureRow("LURE037", "Night Crawlers", 7), LureRow("LURE022", "Yellow Jig", 4)};
  }
  void TearDown() override {
    DosSetRandomSource(nullptr);
    g_program.containers[CONTAINER_TEXTS] = nullptr;
    texts_.reset();
  }
  // Installs a text container 5 holding the given entries.
  void InstallTexts(const std::vector<std::pair<std::string, std::string>>& entries) {
    CONTAINER_WRITER writer;
    for (const auto& [name, text] : entries) writer.Add(name, std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(writer.Write((drive_.Root() / "TEXTS.TCT").string()));
    texts_ = std::make_unique<DATA_CONTAINER>("D:\\TEXTS.TCT");
    ASSERT_EQ(texts_->Status(), CONTAINER_READY);
    g_program.containers[CONTAINER_TEXTS] = texts_.get();
  }
  // A host file below the drive as bytes ("ANGLERS/JOE.ANG").
  std::vector<uint8_t> ReadFile(const std::string& relative) const {
    std::ifstream in(drive_.Root() / relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    drive_.Write(relative, bytes);
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(drive_.Root() / relative); }
  // Little-endian int32 at a file offset.
  static int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return INT32_MIN;
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<uint32_t>(bytes[offset + 3]) << 24);
  }
  static void PutI32At(std::vector<uint8_t>* bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
  }
  // An angler file as the program writes it.
  static std::vector<uint8_t> AnglerFile(const std::string& name, int32_t luck, int32_t level, int16_t version = 0) {
    BYTE_WRITER out;
    std::vector<uint8_t> header = MakeRecordHeader(2, version, 0, name);
    out.PutBytes(header.data(), header.size());
    out.PutI32(luck);
    out.PutI32(level);
    return out.Take();
  }

  TEMP_DRIVE drive_;
  std::vector<RECORD_LIST_ENTRY> lures_;
  std::unique_ptr<DATA_CONTAINER> texts_;
};
