// The program's small notice and question windows, built in code from toolkit objects: a
// message box with an icon, four text places and "Continue", and a two-button question box.
#pragma once

#include <cstdint>

class TOOLKIT_WINDOW_OBJECT;
class UIW_WINDOW;

// Message box styles (the icon); adding MESSAGE_STYLE_MODAL makes the box modal.
enum : int32_t {
  MESSAGE_STYLE_EXCLAMATION = 0,
  MESSAGE_STYLE_QUESTION = 1,
  MESSAGE_STYLE_ASTERISK = 2,
  MESSAGE_STYLE_MODAL = 100,
};

// Question box styles (the buttons and the icon).
enum : int32_t {
  QUESTION_STYLE_OK_CANCEL = 0,
  QUESTION_STYLE_YES_NO = 1,
  QUESTION_STYLE_OVERWRITE = 2,
  QUESTION_STYLE_DELETE = 3,
};

// Number of text places of both boxes.
constexpr int32_t MESSAGE_BOX_PLACES = 4;

// Spreads up to four lines over the four places (a missing or "#" line ends them; one line
// goes to the second place); empty places get "". Returns the number of lines.
int32_t PlaceMessageLines(const char* line1, const char* line2, const char* line3, const char* line4,
                          const char* places[MESSAGE_BOX_PLACES]);

// Builds a message box (style 0-2, or 100-102 for modal) without showing it.
UIW_WINDOW* BuildMessageBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, int32_t text_flag, const char* title,
                            const char* line1, const char* line2, const char* line3, const char* line4);

// Shows a message box; returns once it was added, or for a modal style once it was closed.
void ShowMessageBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, int32_t beep, int32_t text_flag, const char* title,
                    const char* line1, const char* line2, const char* line3, const char* line4);

// Shows entry n of the game messages (frame/game_messages.h) in a message box.
void ShowGameMessage(TOOLKIT_WINDOW_OBJECT* parent, int32_t n, int32_t style, int32_t beep, const char* title);

// Points at the four lines of entry n (the last three outputs may be null); every output is
// null for a number outside the table.
void GetGameMessage(int32_t n, const char** line1, const char** line2, const char** line3, const char** line4);

// Builds a question box (style 0-3), not yet shown; the caller runs it with RunQuestionBox.
UIW_WINDOW* CreateQuestionBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, const char* title, const char* line1,
                              const char* line2, const char* line3, const char* line4);

// Shows the box and waits for an answer; deletes the box. 1 for the first button, else 0.
int32_t RunQuestionBox(TOOLKIT_WINDOW_OBJECT* parent, UIW_WINDOW* box);

// "File <name> exist!"; 1 to overwrite.
int32_t ConfirmOverwrite(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name);
// "File <name> will be lost!"; 1 to delete.
int32_t ConfirmDelete(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name);
// "Error creating <name> !" in a beeping message box; returns 0.
int32_t ReportCreateError(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name);
// "Error deleting <name> !" in the same kind of box, titled "File Deletion Error"; returns 0.
int32_t ReportDeleteError(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name);
// "You will abort current trip. Are you sure?" under the parent's title; 1 for OK.
int32_t ConfirmAbortTrip(TOOLKIT_WINDOW_OBJECT* parent);
