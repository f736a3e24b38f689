// The simulation report's charts: bar charts (one or more series side by side, or ranges)
// drawn on the generator's canvas in the kit's built-in font and written as PNG files.
#pragma once

#include <string>
#include <vector>

// One series of a bar chart: its name and a value per label.
struct SIM_SERIES {
  std::string name;
  std::vector<double> values;
};

// A bar chart of series side by side over the labels; true when the PNG was written.
bool WriteBarChart(const std::string& path, const std::string& title, const std::string& unit,
                   const std::vector<std::string>& labels, const std::vector<SIM_SERIES>& series);

// A chart of ranges per label: the reference range as a pale bar and the values seen as a
// dark bar from their least to their greatest, with a tick at the median.
struct SIM_RANGE {
  double reference_low, reference_high;
  double low, median, high;
};
bool WriteRangeChart(const std::string& path, const std::string& title, const std::string& unit,
                     const std::vector<std::string>& labels, const std::vector<SIM_RANGE>& ranges, bool logarithmic);

// One drawn rod shape: its points (x toward the line, y along the rod, metres) and its name.
struct SIM_ROD_SHAPE {
  std::string name;
  std::vector<double> x, y;
};

// The rods' shapes side by side, one panel a rod, each with its curves from slack to taut;
// true when the PNG was written.
bool WriteRodChart(const std::string& path, const std::string& title, const std::vector<std::string>& rods,
                   const std::vector<std::vector<SIM_ROD_SHAPE>>& shapes);
