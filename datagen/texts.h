// The texts of the default data set: fishing tips per species, the bait shop's lure texts,
// and the lodge's fishing tales and news, as CR LF text entries of the text container.
#pragma once

#include <cstddef>
#include <string>

class CONTAINER_WRITER;

// Characters per line the texts are broken at, to fit the game's narrowest text boxes.
constexpr size_t TEXT_LINE_WIDTH = 30;

// Breaks a text into CR LF lines of at most `width` characters at blanks; "\n" starts a new
// paragraph after an empty line. The result always ends with CR LF.
std::string WrapText(const std::string& text, size_t width = TEXT_LINE_WIDTH);

// Adds every text entry: INF<code>001..004.TWT for the eight fish species, LURE001..038.TWT,
// TAL001..022.TWT and NEWS001..009.TWT.
void AddTextEntries(CONTAINER_WRITER& texts);
