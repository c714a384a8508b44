// The labels text of the snapshot, any bytes at all, through loadLabels.
#include "FuzzSupport.h"
#include "VelchoresWidgetGroup.h"
#include "model/LoadLabels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TodayWidgetLabels labels =
      loadLabels(defaultsWithText(VelchoresWidgetGroup::labelsJsonKey, fuzzText(data, size)));

  // Whatever set came out (the app's or the built-in one) encodes, and decodes back to itself.
  const std::string encoded = encodedOrAbort(labels);
  const TodayWidgetLabels again =
      loadLabels(defaultsWithText(VelchoresWidgetGroup::labelsJsonKey, encoded));
  fuzzCheck(encodedOrAbort(again) == encoded, "the labels do not survive a round trip");
  return 0;
}
