/*
 * Reads and writes one task as a keyed object; the public decoding constructor only opens the
 * container and hands it to the private one, which initialises both members from it.
 */
#include "foundation/Coding.h"
#include "model/VelchoreItem.h"

std::string_view stringValue(VelchoreItem::CodingKeys key) {
  switch (key) {
    case VelchoreItem::CodingKeys::title:
      return "title";
    case VelchoreItem::CodingKeys::done:
      return "done";
  }
  return {};
}

VelchoreItem::VelchoreItem(const foundation::Decoder& decoder)
    : VelchoreItem(decoder.container<CodingKeys>()) {}

// Members initialise in declaration order, so when both keys are bad the error is the title's.
VelchoreItem::VelchoreItem(const foundation::KeyedDecodingContainer<CodingKeys>& container)
    : title(container.decode<std::string>(CodingKeys::title)),
      done(container.decode<bool>(CodingKeys::done)) {}

void VelchoreItem::encode(foundation::Encoder& encoder) const {
  auto container = encoder.container<CodingKeys>();
  container.encode(title, CodingKeys::title);
  container.encode(done, CodingKeys::done);
}
