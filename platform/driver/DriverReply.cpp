/*
 * Prints replies compactly: the indent of -1 adds no line breaks.
 */
#include "platform/driver/DriverReply.h"

namespace zx {

std::string DriverReply::Line() const { return json_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace zx
