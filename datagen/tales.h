// The lodge's fishing tales and the Tarnwick news of the default data set.
#pragma once

// Fishing tales (TAL001..) and news items (NEWS001..) of the lodge.
constexpr int TEXT_TALES = 22;
constexpr int TEXT_NEWS = 9;

// The lodge's tales and news, one paragraph or more each ("\n" between paragraphs).
extern const char* const g_fishing_tales[TEXT_TALES];
extern const char* const g_lodge_news[TEXT_NEWS];
