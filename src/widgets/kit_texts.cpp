/*
 * Every call looks the caption up again; nothing is cached.
 */
#include "widgets/kit_texts.h"

#include "services/localized_string.h"

namespace kit {

std::string pickerCloseCaption() { return LocalizedString("STRING_PARTS_PICKER_LAYER_TXT1"); }

}  // namespace kit
