// What the main window asks of the subjects around it: the player's answer to aborting a
// trip, game notices, the tool bar's clock field and the scene. Start-up puts the program's
// own in place; the parts whose subjects are not built yet do nothing, and say so.
#pragma once

#include <cstdint>

class MAIN_WINDOW;

class MAIN_WINDOW_SUBJECTS {
 public:
  virtual ~MAIN_WINDOW_SUBJECTS() = default;
  // Asks "You will abort current trip. Are you sure?"; 1 for OK, 0 for Cancel.
  virtual int32_t ConfirmAbortTrip(MAIN_WINDOW* window) = 0;
  // Shows game message `message` as a notice over the main window.
  virtual void ShowGameMessage(MAIN_WINDOW* window, int32_t message) = 0;
  // Brings the tool bar's clock field up to the game clock (redraw 1: draw it too).
  virtual void UpdateClockField(MAIN_WINDOW* window, int32_t redraw) = 0;
  // Hands a tick or a refresh to the scene while the fishing or map panes are shown.
  virtual void SceneCommand(MAIN_WINDOW* window, int32_t command) = 0;
  // The scene's resets for a new trip (0), a resumed trip (1) or the program's start (-1).
  virtual void ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) = 0;
  // Writes the scene's toggle colours into palette buffer `palette_buffer`.
  virtual void ApplyToggleColours(int32_t palette_buffer) = 0;
  // The scene's cast mode (1 ready to cast).
  virtual int32_t CastMode() = 0;
  // Sets the scene's cast mode (0 lure in the water, 1 ready to cast, 2 practice).
  virtual void SetCastMode(int32_t mode) = 0;
  // The scene ready to cast again, its next view drawn as a first frame (a trip begins).
  virtual void ResetCastMode() = 0;
  // 1 while the boat lies at the map's start point, where it can tie up at the dock.
  virtual int32_t IsBoatAtStartPoint() = 0;
  // Stores where the player is (place, repellent, boat and view) into the trip's resume view.
  virtual void SaveViewState(MAIN_WINDOW* window) = 0;
};

// The frame's own subjects: the question and the notices through its message boxes. Where
// the tool bar or the scene is not built, their parts do nothing; the folders that build
// them put their own in front (CHAINED_SUBJECTS).
class FRAME_SUBJECTS : public MAIN_WINDOW_SUBJECTS {
 public:
  int32_t ConfirmAbortTrip(MAIN_WINDOW* window) override;
  void ShowGameMessage(MAIN_WINDOW* window, int32_t message) override;
  // No tool bar yet: nothing to update.
  void UpdateClockField(MAIN_WINDOW* window, int32_t redraw) override;
  // No scene yet: nothing to tick.
  void SceneCommand(MAIN_WINDOW* window, int32_t command) override;
  // No scene yet: nothing to reset.
  void ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) override;
  // No scene yet: the buffer keeps the map's own colours.
  void ApplyToggleColours(int32_t palette_buffer) override;
  // No scene yet: never ready to cast (0).
  int32_t CastMode() override;
  // No scene yet: no cast mode to set.
  void SetCastMode(int32_t mode) override;
  // No scene yet: nothing to reset.
  void ResetCastMode() override;
  // No scene yet: no boat, so never at the start point (0).
  int32_t IsBoatAtStartPoint() override;
  // No scene yet: the resume view keeps what it holds.
  void SaveViewState(MAIN_WINDOW* window) override;
};

// Subjects that answer some parts themselves and hand every other part to the subjects that
// were in place before them, so that each folder puts in place only the parts it builds (the
// scene's under the tool bar's, say) and the frame's own answer the rest.
class CHAINED_SUBJECTS : public MAIN_WINDOW_SUBJECTS {
 public:
  CHAINED_SUBJECTS();
  // Puts these subjects in front of those in place now (nothing when they are in front already).
  void PutInPlace();
  // Gives the place back to the subjects behind these, when these are in front.
  void TakeOutOfPlace();

  int32_t ConfirmAbortTrip(MAIN_WINDOW* window) override;
  void ShowGameMessage(MAIN_WINDOW* window, int32_t message) override;
  void UpdateClockField(MAIN_WINDOW* window, int32_t redraw) override;
  void SceneCommand(MAIN_WINDOW* window, int32_t command) override;
  void ResetSceneForTrip(MAIN_WINDOW* window, int32_t resume) override;
  void ApplyToggleColours(int32_t palette_buffer) override;
  int32_t CastMode() override;
  void SetCastMode(int32_t mode) override;
  void ResetCastMode() override;
  int32_t IsBoatAtStartPoint() override;
  void SaveViewState(MAIN_WINDOW* window) override;

 protected:
  // The subjects behind these (the frame's own until put in place).
  MAIN_WINDOW_SUBJECTS& Next() const { return *next_; }

 private:
  MAIN_WINDOW_SUBJECTS* next_;
};

// Puts `subjects` in place (null: the frame's own); the caller keeps it alive while in place.
void SetMainWindowSubjects(MAIN_WINDOW_SUBJECTS* subjects);
// The subjects in place; the frame's own until others are set.
MAIN_WINDOW_SUBJECTS& MainWindowSubjects();
