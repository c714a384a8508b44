#pragma once

namespace widgetkit::host {

// Sets the C library's allocator for a process that answers one request and ends: every block
// stays in the heap and freed memory is kept for the next allocation instead of being handed
// back to the system. By default glibc maps each block over 128 KiB afresh and unmaps it when
// freed, so every large buffer of a big snapshot (the file, its texts, the JSON parser's index
// and strings, the tasks) pays a page fault for each 4 KiB it touches, even where the buffer of
// the stage before was just freed. Call once, before the request allocates anything large.
void keepFreedMemoryForReuse();

}  // namespace widgetkit::host
