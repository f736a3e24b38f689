// Writer of data containers ("ZOZUV", version 1): a directory of complemented 8.3 names
// with offsets and sizes, followed by the entries' data in the order they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Longest entry name a container is written with (an 8.3 name).
constexpr size_t CONTAINER_WRITER_MAX_NAME = 12;

// Builds one container file in memory.
class CONTAINER_WRITER {
 public:
  // Adds an entry; the name is stored upper-cased. Adding a name twice replaces the data.
  // A name longer than 12 characters asserts, and spoils the container for Build and Write.
  void Add(const std::string& name, std::vector<uint8_t> data);
  // Takes an entry out; false when there is none of that name.
  bool Remove(const std::string& name);
  // Number of entries.
  size_t Count() const { return names_.size(); }
  // The whole container file: the same bytes for the same entries. Empty when a name was
  // refused or the data outgrows the 32-bit offsets.
  std::vector<uint8_t> Build() const;
  // Builds and writes the container to a host file; true on success, false (nothing
  // written) when Build refuses.
  bool Write(const std::string& host_path) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::vector<uint8_t>> data_;
  bool bad_name_ = false;
};
