// The program's string and number fields and group box: toolkit bases with their style words.
#include "platform/window_objects/custom_group.h"
#include "platform/window_objects/custom_integer.h"
#include "platform/window_objects/custom_string.h"

CUSTOM_STRING::CUSTOM_STRING(int32_t left, int32_t top, int32_t width, const char* text, int32_t max_length,
                             int32_t string_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function,
                             int16_t style_1, int16_t style_2)
    : TOOLKIT_STRING(left, top, width, text, max_length, string_flags, object_flags, user_function) {
  style_word_1 = style_1;
  style_word_2 = style_2;
}

CUSTOM_INTEGER::CUSTOM_INTEGER(int32_t left, int32_t top, int32_t width, int32_t* value, const char* range,
                               int32_t number_flags, int32_t object_flags, TOOLKIT_USER_FUNCTION user_function,
                               int16_t style_1, int16_t style_2)
    : TOOLKIT_INTEGER(left, top, width, value, range, number_flags, object_flags, user_function) {
  style_word_1 = style_1;
  style_word_2 = style_2;
  // The value 2 in the first style word asks for a hexadecimal field (a card's port).
  if ((style_1 & CUSTOM_INTEGER_STYLE_HEXADECIMAL) != 0) {
    this->number_flags |= NMF_HEXADECIMAL;
    SetValue(Value());
  }
}

CUSTOM_GROUP::CUSTOM_GROUP(int32_t left, int32_t top, int32_t width, int32_t height, const char* title,
                           int32_t group_flags, int32_t object_flags, int16_t style_1, int16_t style_2)
    : TOOLKIT_GROUP(left, top, width, height, title, group_flags, object_flags) {
  style_word_1 = style_1;
  style_word_2 = style_2;
}
