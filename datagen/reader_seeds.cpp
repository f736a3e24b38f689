// Seeds of the readers that take their sizes and words from outside: sound and text
// containers, the display's font container, scripts and host settings.
#include "datagen/reader_seeds.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/fonts.h"
#include "datagen/texts.h"

namespace fs = std::filesystem;

namespace {

// The effects the sound manager preloads; it starts only when all of them read.
constexpr int32_t kPreloads[] = {716, 288, 292, 297, 1, 25, 35, 37, 34, 801, 310};

// Takes the characters alone, without a terminator, and leaves line ends just as the caller
// spelled them.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string SoundName(int32_t number) {
  // Pads to at least three digits: 1 becomes "001.TWR" and 25 "025.TWR", while 1000 is already
  // longer and stays "1000.TWR".
  std::string digits = std::to_string(number);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return digits + ".TWR";
}

// A sound container with every preload and the given further effects, each `size` bytes of
// a rising tone; `without` leaves one preload out.
std::vector<uint8_t> SoundContainer(const std::vector<int32_t>& effects, size_t size, int32_t without = -1) {
  auto tone = [](size_t length) {
    std::vector<uint8_t> bytes(length);
    // The values climb from 112 to 143, around the middle value 128, and start again every 32
    // bytes, so the sum fits in a byte at any length.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(128 + (i % 32) - 16);
    return bytes;
  };
  CONTAINER_WRITER writer;
  // The preloads keep 24 bytes whatever `size` is, so a seed with an odd effect still has ordinary
  // preloads. The default -1 matches no number in the list, so then none is left out.
  for (int32_t number : kPreloads)
    if (number != without) writer.Add(SoundName(number), tone(24));
  for (int32_t number : effects) writer.Add(SoundName(number), tone(size));
  return writer.Build();
}

// The chain stops at the first file that fails, and the files written before it stay. An empty
// effect still has its named entry, with zero bytes, while the missing preload 801 has no entry at
// all.
bool WriteSoundSeeds(const fs::path& dir) {
  // One effect longer than the manager's 65,000-byte chunks, so a voice is continued.
  return WriteHostFile((dir / "preloads_and_effects").string(), SoundContainer({5, 577, 1000, 9999}, 300)) &&
         WriteHostFile((dir / "one_long_effect").string(), SoundContainer({150}, 66000)) &&
         WriteHostFile((dir / "preload_missing").string(), SoundContainer({5}, 100, 801)) &&
         WriteHostFile((dir / "empty_effect").string(), SoundContainer({7}, 0));
}

bool WriteTextSeeds(const fs::path& dir) {
  CONTAINER_WRITER texts;
  texts.Add("INFSM001.TWT", Bytes(WrapText("Smallmouth bass live over rock and gravel.")));
  texts.Add("INFWY004.TWT", Bytes(WrapText("Walleye bite at dusk.\nTry a jig.")));
  texts.Add("LURE001.TWT", Bytes(WrapText("A shad crankbait runs eight feet deep.")));
  texts.Add("TAL001.TWT", Bytes(WrapText("The one that got away.")));
  // An entry without bytes, then two lengths one byte apart, 4096 and 4095, each a single repeated
  // letter with no line end.
  texts.Add("EMPTY.TWT", {});
  texts.Add("LIMIT.TWT", std::vector<uint8_t>(4096, 'x'));
  texts.Add("FULL.TWT", std::vector<uint8_t>(4095, 'y'));
  CONTAINER_WRITER tips;
  // This text skips WrapText, so its CR LF is spelled out here.
  tips.Add("INFNP002.TWT", Bytes("Pike\r\n"));
  return texts.Write((dir / "texts").string()) && tips.Write((dir / "one_tip").string());
}

bool WriteFontSeeds(const fs::path& dir) {
  std::vector<uint8_t> all, without_led, cut;
  const std::string separator(FUZZ_FONT_SEPARATOR);
  for (int n = 0; n < 4; ++n) {
    const std::vector<uint8_t> font = BuildTwfFile(GeneratedFont(n));
    // The separator goes before every font but the first, so four fonts have three separators and
    // none trails at the end.
    if (n > 0) {
      all.insert(all.end(), separator.begin(), separator.end());
      cut.insert(cut.end(), separator.begin(), separator.end());
      // The fourth font is left out here together with the separator before it, which leaves three
      // fonts and two separators.
      if (n < 3) without_led.insert(without_led.end(), separator.begin(), separator.end());
    }
    all.insert(all.end(), font.begin(), font.end());
    if (n < 3) without_led.insert(without_led.end(), font.begin(), font.end());
    // Only the font is cut, never the separator, so the input still splits into four parts. An odd
    // size rounds down: 1001 bytes keep 500.
    cut.insert(cut.end(), font.begin(), font.begin() + static_cast<std::ptrdiff_t>(font.size() / 2));
  }
  return WriteHostFile((dir / "table_fonts").string(), all) &&
         WriteHostFile((dir / "without_led").string(), without_led) &&
         WriteHostFile((dir / "cut_in_half").string(), cut);
}

bool WriteScriptSeeds(const fs::path& dir) {
  // Besides the commands it mixes in a comment, one CR LF line end, an empty line, a line of
  // blanks and a tab, and the largest unsigned 32-bit number as a wait.
  const std::string every_command =
      "# every command\nwait 300\nshot logo.png\nmove 10 -20\npress left\nrelease left\n"
      "click right 320 240\nclick middle\nkey Enter\nkey Shift+Tab\nkey Ctrl+Break\nkey F10\nkey ,\n"
      "type Hello, world!\nlog seen the menu\r\nwait 4294967295\n\n   \t\n";
  return WriteHostFile((dir / "every_command").string(), Bytes(every_command)) &&
         WriteHostFile((dir / "bad_line").string(), Bytes("wait 10\nmove 1\n")) &&
         WriteHostFile((dir / "unknown_key").string(), Bytes("key Hyper+Q\n"));
}

bool WriteSettingsSeeds(const fs::path& dir) {
  const std::string every_setting =
      "TARNW_HOST=headless\nTARNW_SCALE=2\nTARNW_SCRIPT=run.txt\nTARNW_SHOTS=shots\nTARNW_LOG=run.log\n"
      "TARNW_SCREEN=640x480\nTARNW_NOMOUSE=1\nTARNW_EPOCH=834667200\nTARNW_TIME_LIMIT=3600\n";
  // Six of the nine settings return with other values; the three left out, SCRIPT, SHOTS and LOG,
  // take names rather than a number or a choice.
  const std::string bad_values =
      "TARNW_HOST=vga\nTARNW_SCALE=17\nTARNW_SCREEN=8193X1\nTARNW_NOMOUSE=yes\nTARNW_EPOCH=-1\n"
      "TARNW_TIME_LIMIT=0\n";
  return WriteHostFile((dir / "every_setting").string(), Bytes(every_setting)) &&
         WriteHostFile((dir / "bad_values").string(), Bytes(bad_values));
}

}  // namespace

bool WriteReaderFuzzSeeds(const std::string& dir) {
  const fs::path root(dir);
  std::error_code ec;
  // The same five names are used again in the calls below, so rename them in both places. A folder
  // that already exists is no error.
  for (const char* folder : {"sound_entries", "text_entries", "display_fonts", "script", "host_settings"})
    fs::create_directories(root / folder, ec);
  if (ec) return false;
  return WriteSoundSeeds(root / "sound_entries") && WriteTextSeeds(root / "text_entries") &&
         WriteFontSeeds(root / "display_fonts") && WriteScriptSeeds(root / "script") &&
         WriteSettingsSeeds(root / "host_settings");
}
