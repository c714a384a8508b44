/*
 * Assembles binary and XML property lists as strings. The binary ones are built object by object
 * with BinaryPlist, where the order of the add() calls sets the numbers that references use. The
 * XML ones put generated elements between a shared start, which already holds velchores_total, and
 * a shared end.
 */
#include "support/HostilePreferences.h"

#include "support/PreferencesFile.h"

namespace testsupport {
namespace {

constexpr std::string_view kXmlStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "<key>velchores_total</key><integer>5</integer>\n";
constexpr std::string_view kXmlEnd = "</dict>\n</plist>\n";

}  // namespace

std::string binaryArrayOfOneObject(std::size_t references, std::string_view text) {
  BinaryPlist plist;
  // A binary dictionary lists all its key references before its value references, hence 1, 3 and
  // then 2, 4.
  plist.add(BinaryPlist::marker(0xD, 2) + plist.ref(1) + plist.ref(3) + plist.ref(2) +
            plist.ref(4));  // 0: {1: 2, 3: 4}
  plist.add(BinaryPlist::ascii("velchores_total"));
  plist.add(BinaryPlist::integer(5));
  plist.add(BinaryPlist::ascii("list"));
  // Each byte is one reference to object 5, the text added last, so references have to be one byte
  // wide here.
  plist.add(BinaryPlist::marker(0xA, references) + std::string(references, '\x05'));  // [5, ...]
  plist.add(BinaryPlist::ascii(std::string(text)));
  return plist.bytes();
}

std::string binaryClaimingObjects(std::uint64_t claimed) {
  BinaryPlist plist{.offsetSize = 1};
  plist.add(plist.dictionary(1, 2));  // 0: {1: 2}
  plist.add(BinaryPlist::ascii("velchores_total"));
  plist.add(BinaryPlist::integer(5));
  // The count claimed must be at least 3, because claimed - 3 below is unsigned. For 1000, 997
  // bytes join the three real offsets and make 1000 entries.
  std::string bytes = plist.bytes({.objectCount = claimed});
  // One-byte entries for every claimed object, between the three real ones and the trailer's 32
  // bytes; those past the third are never referenced.
  bytes.insert(bytes.size() - 32, claimed - 3, '\0');
  return bytes;
}

std::string xmlDictionaryOfKeys(std::size_t keys) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + keys * 32);
  // Starts at 1 because the shared start already holds one key: 3 keys means adding k1 and k2.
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
    // The low 16 bits of i pick the pairs, bit 0 first, so 1 gives "Ez" and then fifteen "FY".
    // Keys are distinct up to 65536 of them.
    for (int bit = 0; bit < 16; ++bit) xml += (i >> bit) & 1 ? "Ez" : "FY";
    xml += "</key><true/>\n";
  }
  return xml += kXmlEnd;
}

std::string xmlTextOf(std::string_view escaped) {
  std::string xml(kXmlStart);
  xml.reserve(xml.size() + escaped.size() + 64);
  xml += "<key>list</key><string>";
  // Goes in unchanged, so the caller has to pass text that is already escaped.
  xml += escaped;
  xml += "</string>\n";
  return xml += kXmlEnd;
}

std::string xmlTextOfEntityReferences(std::size_t references) {
  std::string escaped;
  escaped.reserve(references * 5);
  for (std::size_t i = 0; i < references; ++i) escaped += "&amp;";
  return xmlTextOf(escaped);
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
