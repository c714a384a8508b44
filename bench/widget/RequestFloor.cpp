// The floor of a host request: a process that reads the preferences file into memory and writes
// as many bytes as the answer holds to its standard output, and nothing else.
// Usage: request_floor FILE BYTES
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int file = open(argv[1], O_RDONLY);
  struct stat info {};
  if (file < 0 || fstat(file, &info) != 0) return 1;
  std::vector<char> bytes(static_cast<std::size_t>(info.st_size) + 1);
  if (read(file, bytes.data(), bytes.size() - 1) != info.st_size) return 1;
  close(file);

  // The answer is written from a buffer of the usual size, as a buffered stream writes it.
  std::size_t left = std::strtoull(argv[2], nullptr, 10);
  const std::string block(64 * 1024, 'x');
  while (left > 0) {
    const std::size_t chunk = left < block.size() ? left : block.size();
    if (write(STDOUT_FILENO, block.data(), chunk) != static_cast<ssize_t>(chunk)) return 1;
    left -= chunk;
  }
  return 0;
}
