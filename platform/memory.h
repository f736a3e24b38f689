// The program-wide allocation operators (the failure log is in failure_log.h).
#pragma once

#include <cstddef>

// Test hook: replaces malloc for the allocation operators (null restores malloc).
using MEMORY_MALLOC_HOOK = void* (*)(std::size_t size);
void SetMallocHook(MEMORY_MALLOC_HOOK hook);
