#include "support/HostilePreferences.h"

namespace testsupport {
namespace {

constexpr std::string_view kXmlStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "<key>velchores_total</key><integer>5</integer>\n";
constexpr std::string_view kXmlEnd = "</dict>\n</plist>\n";

void appendBigEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
  for (std::size_t i = size; i-- > 0;) bytes += static_cast<char>(value >> (8 * i));
}

// A container or text marker with its count: in the low nibble, or as an integer after it.
void appendMarker(std::string& bytes, unsigned kind, std::uint64_t count) {
  if (count < 15) {
    bytes += static_cast<char>(kind << 4 | count);
    return;
  }
  bytes += static_cast<char>(kind << 4 | 0xF);
  bytes += '\x13';
  appendBigEndian(bytes, count, 8);
}

void appendAscii(std::string& bytes, std::string_view text) {
  appendMarker(bytes, 0x5, text.size());
  bytes += text;
}

struct Trailer {
  std::size_t offsetSize = 4;
  std::uint64_t objectCount = 0;
  std::uint64_t offsetTable = 0;
};

void appendTrailer(std::string& bytes, const Trailer& trailer) {
  bytes += std::string(6, '\0');
  bytes += static_cast<char>(trailer.offsetSize);
  bytes += '\x01';  // one-byte references
  appendBigEndian(bytes, trailer.objectCount, 8);
  appendBigEndian(bytes, 0, 8);  // the top object
  appendBigEndian(bytes, trailer.offsetTable, 8);
}

}  // namespace

std::string binaryArrayOfOneObject(std::size_t references, std::string_view text) {
  std::string bytes = "bplist00";
  std::string offsets;
  const auto startObject = [&] { appendBigEndian(offsets, bytes.size(), 4); };
  startObject();  // 0: {1: 2, 3: 4}
  appendMarker(bytes, 0xD, 2);
  bytes += "\x01\x03\x02\x04";
  startObject();  // 1
  appendAscii(bytes, "velchores_total");
  startObject();  // 2
  bytes += "\x10\x05";
  startObject();  // 3
  appendAscii(bytes, "list");
  startObject();  // 4: [5, 5, ...]
  appendMarker(bytes, 0xA, references);
  bytes.append(references, '\x05');
  startObject();  // 5
  appendAscii(bytes, text);
  const std::size_t offsetTable = bytes.size();
  bytes += offsets;
  appendTrailer(bytes, {.objectCount = 6, .offsetTable = offsetTable});
  return bytes;
}

std::string binaryClaimingObjects(std::uint64_t claimed) {
  std::string bytes = "bplist00";
  std::string offsets;
  offsets += '\x08';  // 0: {1: 2}
  appendMarker(bytes, 0xD, 1);
  bytes += "\x01\x02";
  offsets += static_cast<char>(bytes.size());  // 1
  appendAscii(bytes, "velchores_total");
  offsets += static_cast<char>(bytes.size());  // 2
  bytes += "\x10\x05";
  const std::size_t offsetTable = bytes.size();
  bytes += offsets;
  // One-byte entries for every claimed object; those past the third are never referenced.
  bytes.append(claimed - 3, '\0');
  appendTrailer(bytes, {.offsetSize = 1, .objectCount = claimed, .offsetTable = offsetTable});
  return bytes;
}

std::string xmlDictionaryOfKeys(std::size_t keys) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + keys * 32);
  for (std::size_t i = 1; i < keys; ++i) {
    xml += "<key>k";
    xml += std::to_string(i);
    xml += "</key><true/>\n";
  }
  return xml += kXmlEnd;
}

std::string xmlDictionaryOfCollidingKeys(std::size_t keys) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + keys * 52);
  for (std::size_t i = 0; i < keys; ++i) {
    xml += "<key>";
    for (int bit = 0; bit < 16; ++bit) xml += (i >> bit) & 1 ? "Ez" : "FY";
    xml += "</key><true/>\n";
  }
  return xml += kXmlEnd;
}

std::string xmlTextOfEntityReferences(std::size_t references) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + references * 5 + 64);
  xml += "<key>list</key><string>";
  for (std::size_t i = 0; i < references; ++i) xml += "&amp;";
  xml += "</string>\n";
  return xml += kXmlEnd;
}

std::string xmlArrayOfEmptyElements(std::size_t elements, std::string_view element) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + elements * element.size() + 64);
  xml += "<key>list</key><array>";
  for (std::size_t i = 0; i < elements; ++i) xml += element;
  xml += "</array>\n";
  return xml += kXmlEnd;
}

}  // namespace testsupport
