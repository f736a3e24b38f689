// The lake site's entries of the run directory's containers, and the seeds of the fuzz
// targets of their readers.
#pragma once

#include <string>

class CONTAINER_WRITER;

// Adds the lake model "O-TDDB01.TWL" and the map features "TDMAP01.TWM" to the site container.
void AddLakeSiteEntries(CONTAINER_WRITER& site);
// Adds the twenty hot-spot rasters "O-SPOT01.TWH" .. "O-SPOT20.TWH" to the hot-spot container.
void AddHotSpotEntries(CONTAINER_WRITER& hot_spots);
// Writes seeds for the lake model, map-feature and hot-spot readers into the subfolders
// lake_model/, map_features/ and hot_spot/ of the host directory `dir`; true on success.
bool WriteLakeFuzzSeeds(const std::string& dir);
