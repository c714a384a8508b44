#pragma once

// Preferences files built to cost as much as possible for their size. Each holds
// velchores_total = 5, so a reader that accepts the file shows it as a snapshot.

#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

// Binary: {"velchores_total": 5, "list": [`references` references to one text]}.
std::string binaryArrayOfOneObject(std::size_t references, std::string_view text = "Laundry");

// Binary: {"velchores_total": 5} in 3 objects, with a trailer that claims `claimed` objects and
// an offset table long enough to seem to hold them all.
std::string binaryClaimingObjects(std::uint64_t claimed);

// XML: a dictionary of `keys` keys in all, velchores_total among them.
std::string xmlDictionaryOfKeys(std::size_t keys);

// XML: a dictionary of velchores_total and `keys` keys of 32 characters whose hashes in
// libplist's key table are all the same ("Ez" and "FY" add the same to it), so that its reader
// compares each new key with every earlier one.
std::string xmlDictionaryOfCollidingKeys(std::size_t keys);

// XML: {"velchores_total": 5, "list": <a text written as `escaped` between its tags>}.
std::string xmlTextOf(std::string_view escaped);

// XML: {"velchores_total": 5, "list": <a text of `references` times "&amp;">}.
std::string xmlTextOfEntityReferences(std::size_t references);

// XML: {"velchores_total": 5, "list": [`elements` copies of `element`]}.
std::string xmlArrayOfEmptyElements(std::size_t elements, std::string_view element = "<true/>");

}  // namespace testsupport
