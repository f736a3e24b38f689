// Record files: the 48-byte header every saved file and catalogue record starts with, their
// checked opening and safe creation, the name rule for file base names, and the picker lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class DATA_CONTAINER;

// Record types of the header.
enum : int32_t {
  REC_PLAIN = -1,  // listing only: files without a header
  REC_SITE = 0,
  REC_TRIP = 1,
  REC_ANGLER = 2,
  REC_TACKLE_BOX = 3,
  REC_LURE = 4,
  REC_ROD = 5,
  REC_REEL = 6,
  REC_LINE = 7,
  REC_NOTEBOOK = 8,
  REC_TROPHIES = 9,
};

// Bytes of the header; the body starts here.
constexpr int32_t RECORD_HEADER_SIZE = 48;
// Bytes of the description field, its NUL included.
constexpr int32_t RECORD_DESCRIPTION_SIZE = 32;
// Bytes of a list entry's file base name.
constexpr int32_t RECORD_BASE_SIZE = 14;
// Capacity of a list built with capacity 0.
constexpr int32_t RECORD_LIST_DEFAULT_CAPACITY = 50;
// Capacity of the lists the saving dialogs add to.
constexpr int32_t RECORD_LIST_SAVE_CAPACITY = 40;

// The common header as the program sees it (on disk: "TARNW\0", int16 type, version, value,
// 4 reserved bytes, 32 bytes of description).
struct RECORD_FILE_HEADER {
  int16_t type;
  int16_t version;
  int16_t value;                              // lure category for lures, else 0
  char description[RECORD_DESCRIPTION_SIZE];  // always NUL-terminated
};

// Encodes a header into its 48 on-disk bytes (description cut to 31 characters, zero-filled).
void EncodeRecordFileHeader(const RECORD_FILE_HEADER& header, uint8_t bytes[RECORD_HEADER_SIZE]);

// Decodes 48 on-disk bytes; false when the signature is not "TARNW" and a NUL.
bool DecodeRecordFileHeader(const uint8_t bytes[RECORD_HEADER_SIZE], RECORD_FILE_HEADER* header);

// One row of a picker list.
struct RECORD_LIST_ENTRY {
  char base[RECORD_BASE_SIZE];                // file or entry name without its extension
  char description[RECORD_DESCRIPTION_SIZE];  // header description (REC_PLAIN: the base)
  int32_t type;                               // REC_ value the list was built for
  int32_t version;                            // header version (-1 for REC_PLAIN)
  int32_t value;                              // header value (-1 for REC_PLAIN)
};

// Opens a record file of type `type` and checks its header; the stream is at the body.
// Without a container `path` is a DOS path and the caller closes with fclose; with one, it is
// the entry name and the caller reads and closes through the container. Null on any fault.
FILE* OpenRecordFile(const char* path, int type, int32_t* version, int32_t* value,
                     char description[RECORD_DESCRIPTION_SIZE], DATA_CONTAINER* container);

// Starts a new record file at `path` with its header written; the stream is at the body.
// Nothing replaces the file yet: the bytes go to a temporary file, and the writer ends with
// FinishRecordFile (put the file in place) or AbandonRecordFile (drop it), never fclose.
// Null when the file cannot be started or the header not written.
FILE* CreateRecordFile(const char* path, int type, int version, int value, const char* description);

// Flushes and closes a stream of CreateRecordFile and puts the new file in place of the old;
// 1 on success, 0 on failure (the old file untouched, the temporary file removed). A stream
// that CreateRecordFile did not return is left alone and gives 0.
int FinishRecordFile(FILE* stream);

// Closes a stream of CreateRecordFile and removes its temporary file: the old file stays as
// it was.
void AbandonRecordFile(FILE* stream);

// Builds a new list of the record files of `type` found under directory + subdirectory with
// the extension `extension` (with its dot), at most `capacity` of them (0: 50). Sites (type
// 0) come from container 2 and lures, rods, reels and lines (4 to 7) from container 6, for
// which the directory and subdirectory are unused. `*list` is allocated with
// new RECORD_LIST_ENTRY[capacity] and owned by the caller (delete[]).
void ListRecordFiles(const char* directory, const char* subdirectory, const char* extension, int type, int32_t capacity,
                     int32_t* count, RECORD_LIST_ENTRY** list);

// Index of the first entry matching `key`, or -1. Mode 2: base name equals the key; mode 1:
// description equals it; any other: equal in the first 8 characters. ASCII case is ignored.
int32_t FindRecordListEntry(const char* key, int32_t count, const RECORD_LIST_ENTRY* list, int mode);

// Adds an entry and re-sorts the list by description; 1, or 0 (nothing changed) when the
// count has reached `capacity`.
int InsertRecordListEntry(const char* base, const char* description, int type, int version, int value, int32_t* count,
                          RECORD_LIST_ENTRY* list, int32_t capacity = RECORD_LIST_SAVE_CAPACITY);

// Stores a new description and version in the entry found by the first 8 characters of the
// description; its index, or -1 when there is none.
int32_t UpdateRecordListEntry(const char* description, int version, int32_t count, RECORD_LIST_ENTRY* list);

// Removes the entry found by the first 8 characters of the description; its former index, or
// -1 when there is none.
int32_t RemoveRecordListEntry(const char* description, int32_t* count, RECORD_LIST_ENTRY* list);

// Stores in `indexes`, in list order, the indexes of at most `maximum` entries whose value is
// `key`; their number goes to `selected`.
void SelectRecordsByValue(int32_t count, const RECORD_LIST_ENTRY* list, int32_t key, int32_t maximum, int32_t* selected,
                          int32_t* indexes);

// Turns a display name (1 to 31 of letters, digits and spaces) into a file base name: its
// first 8 characters upper-cased, spaces as "_". 1 when valid, else 0 and an empty name.
int MakeRecordFileName(const char* display_name, char base[9]);

// True for a file base name of 1 to 8 characters of A-Z, 0-9 and "_".
bool IsValidBaseName(const char* name);

// Compares at most `limit` characters without regard to ASCII case, the one folding of every
// comparison of names and descriptions; stops at a difference or at a NUL in both.
int CompareNoCase(const char* a, const char* b, size_t limit = SIZE_MAX);
