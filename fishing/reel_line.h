// The reel and the line in use: one number each, chosen by the last character of the
// equipment's name (REE001..REE003 and LIN001..LIN003 in the catalogue).
#pragma once

#include <cstdint>

#include "fishing/rod_model.h"

// Newtons per pound of the line strengths (tensions are shown as newtons / 9.8 x 2.2).
constexpr float FISHING_NEWTONS_PER_POUND = 4.4492f;

// The model's value for the last character of a tackle name: '1', '2' or '3' give 0, 1
// or 2; -1 for anything else (an empty name included).
int32_t TackleGradeFromName(const char* name);

// The reel's drag force unit in newtons per drag step: 3.55936 (0.8 lb), 4.4492 (1.0 lb) or
// 5.33904 (1.2 lb) by grade; 0 for an unknown grade.
float ReelDragUnit(int32_t grade);

// The line's breaking strength in newtons: 35.5936 (8 lb), 44.492 (10 lb) or 53.3904 (12 lb)
// by grade; 0 for an unknown grade.
float LineStrength(int32_t grade);

// The reel the scene holds.
struct REEL_RECORD {
  // Takes the name and its drag force unit.
  explicit REEL_RECORD(const char* reel_name);

  int32_t present = 1;
  float drag_force_unit = 0.0f;  // newtons per drag step; 0 for a name the model does not know
  char name[TACKLE_NAME_SIZE] = {};
};

// The line the scene holds.
struct LINE_RECORD {
  // Takes the name and its strength.
  explicit LINE_RECORD(const char* line_name);

  int32_t present = 1;
  float strength = 0.0f;  // newtons; 0 for a name the model does not know
  char name[TACKLE_NAME_SIZE] = {};
};
