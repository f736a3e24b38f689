// The headless input script parser: each line becomes timed actions, or the first bad line
// is named so a mistyped script stops the run before anything happens.
#include "kits/host/headless/script.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "kits/host/bios_keys.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Words are views into `line`, valid only while its text lives. Runs of blanks make no empty
// words: "click  left 10 20" gives four.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The text after the command word and the one blank that ends it.
std::string_view RestOfLine(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  while (i < line.size() && !IsBlank(line[i])) ++i;
  // Skips just one blank, so further ones belong to the text: "type  hi" yields " hi", while
  // "type" alone yields an empty view.
  if (i < line.size()) ++i;
  return line.substr(i);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Accepts an optional minus and then decimal digits only; `*out` is written only on success. "-25"
// accumulates 25 and is then negated, while "+5", "-" and an empty word fail.
bool ParseInteger(std::string_view word, long long low, long long high, long long* out) {
  size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
  // The cap of 12 characters, sign included, keeps `value` below 10^12, so the multiplication
  // cannot overflow. This test also refuses the empty word, which makes reading word[0] further
  // down valid.
  if (i == word.size() || word.size() > 12) return false;
  long long value = 0;
  for (; i < word.size(); ++i) {
    // std::isdigit is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 0x7F; hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
    value = value * 10 + (word[i] - '0');
  }
  if (word[0] == '-') value = -value;
  if (value < low || value > high) return false;
  *out = value;
  return true;
}

int ButtonFromName(std::string_view name) {
  if (name == "left") return HOST_BUTTON_LEFT;
  if (name == "right") return HOST_BUTTON_RIGHT;
  if (name == "middle") return HOST_BUTTON_MIDDLE;
  return 0;
}

// Parses one script line at the script's time `*now_ms`, appending its actions; an empty
// string on success, else the reason it is refused.
std::string ParseLine(std::string_view line, int line_number, uint64_t* now_ms, std::vector<SCRIPT_ACTION>* actions) {
  std::vector<std::string_view> words = SplitWords(line);
  // Relies on ParseScript skipping blank lines: a line without words would have no words[0].
  std::string_view command = words[0];
  // The returned reference points into the vector and may dangle after the next append, so an
  // action must be filled in before `add` is called again.
  auto add = [&](SCRIPT_KIND kind) -> SCRIPT_ACTION& {
    SCRIPT_ACTION& action = actions->emplace_back();
    action.time_ms = *now_ms;
    action.kind = kind;
    action.line = line_number;
    return action;
  };
  auto not_number = [](std::string_view word) { return "\"" + std::string(word) + "\" is not a number"; };
  constexpr long long kCoordinate = 1000000;

  if (command == "wait") {
    long long ms = 0;
    if (words.size() != 2) return "wait needs one number of milliseconds";
    if (!ParseInteger(words[1], 0, 0xFFFFFFFFLL, &ms)) return not_number(words[1]);
    *now_ms += static_cast<uint64_t>(ms);
    return "";
  }
  if (command == "move") {
    long long x = 0, y = 0;
    if (words.size() != 3) return "move needs X and Y";
    if (!ParseInteger(words[1], -kCoordinate, kCoordinate, &x)) return not_number(words[1]);
    if (!ParseInteger(words[2], -kCoordinate, kCoordinate, &y)) return not_number(words[2]);
    SCRIPT_ACTION& move = add(SCRIPT_MOVE);
    move.x = static_cast<int>(x);
    move.y = static_cast<int>(y);
    return "";
  }
  if (command == "press" || command == "release" || command == "click") {
    bool click = command == "click";
    // Two words suit all three commands, four only click, so "click left 10" is refused rather
    // than half read.
    if (words.size() != 2 && !(click && words.size() == 4)) {
      return click ? "click needs a button, and X and Y when it moves" : std::string(command) + " needs a button";
    }
    int button = ButtonFromName(words[1]);
    if (button == 0) return "unknown button \"" + std::string(words[1]) + "\" (left, right or middle)";
    if (words.size() == 4) {
      long long x = 0, y = 0;
      if (!ParseInteger(words[2], -kCoordinate, kCoordinate, &x)) return not_number(words[2]);
      if (!ParseInteger(words[3], -kCoordinate, kCoordinate, &y)) return not_number(words[3]);
      SCRIPT_ACTION& move = add(SCRIPT_MOVE);
      move.x = static_cast<int>(x);
      move.y = static_cast<int>(y);
    }
    if (command != "release") add(SCRIPT_PRESS).button = button;
    // A click takes 1 ms of script time: at 100 the press is stamped 100, the release 101, and the
    // next line also starts at 101.
    if (click) *now_ms += 1;
    if (command != "press") add(SCRIPT_RELEASE).button = button;
    return "";
  }
  if (command == "key") {
    if (words.size() != 2) return "key needs one key name";
    HOST_KEY stroke{};
    if (!BiosStrokeFromName(words[1], &stroke)) return "unknown key \"" + std::string(words[1]) + "\"";
    add(SCRIPT_KEY).key = stroke;
    return "";
  }
  if (command == "type") {
    std::string_view text = RestOfLine(line);
    if (text.empty()) return "type needs text";
    for (char c : text) {
      HOST_KEY stroke{};
      // Earlier characters of the text already have their actions by now; ParseScript drops them
      // when it gets the reason.
      if (!BiosStrokeFromChar(c, &stroke)) {
        char reason[48];
        std::snprintf(reason, sizeof reason, "cannot type the character 0x%02X", static_cast<unsigned char>(c));
        return reason;
      }
      // The script's time does not move between characters, so all strokes of one line carry the
      // same time and only their order separates them.
      add(SCRIPT_KEY).key = stroke;
    }
    return "";
  }
  if (command == "shot") {
    // Taken from the line rather than from `words`, so a name may hold blanks: "shot my file.png"
    // gives "my file.png".
    std::string_view file = Trim(RestOfLine(line));
    if (file.empty()) return "shot needs a file name";
    add(SCRIPT_SHOT).text = std::string(file);
    return "";
  }
  if (command == "close") {
    if (words.size() != 1) return "close takes nothing after it";
    add(SCRIPT_CLOSE);
    return "";
  }
  if (command == "until") {
    std::string_view text = Trim(RestOfLine(line));
    if (text.empty()) return "until needs the start of a log line";
    add(SCRIPT_UNTIL).text = std::string(text);
    return "";
  }
  if (command == "log") {
    add(SCRIPT_LOG).text = std::string(RestOfLine(line));
    return "";
  }
  return "unknown command \"" + std::string(command) + "\"";
}

}  // namespace

// `now_ms` runs through all the lines and only ever grows by waits and clicks, so appending keeps
// the actions in time order. `error` is written only on failure.
bool ParseScript(const std::string& text, std::vector<SCRIPT_ACTION>* actions, SCRIPT_ERROR* error) {
  actions->clear();
  uint64_t now_ms = 0;
  int line_number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Steps past the newline. On a last line without one, `start` becomes size + 1 and the loop
    // ends.
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view content = Trim(line);
    if (content.empty() || content[0] == '#') continue;
    // Gets `line`, not the trimmed `content`, because the blanks at the end of a type or log line
    // are part of its text.
    std::string reason = ParseLine(line, line_number, &now_ms, actions);
    if (!reason.empty()) {
      actions->clear();
      error->line = line_number;
      error->reason = reason;
      return false;
    }
  }
  return true;
}

bool LoadScriptFile(const std::string& path, std::vector<SCRIPT_ACTION>* actions, SCRIPT_ERROR* error) {
  actions->clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error->line = 0;
    error->reason = "cannot read the script " + path;
    return false;
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and must
  // be asked before fclose. Otherwise a partly read script could run.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    error->line = 0;
    error->reason = "cannot read the script " + path;
    return false;
  }
  return ParseScript(text, actions, error);
}
