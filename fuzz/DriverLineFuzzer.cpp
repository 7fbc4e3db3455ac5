// libFuzzer target for the driver's command lines: tokenizing, component
// addresses, the conversions of arguments to field values, the command table's
// argument checks and the JSON of the reply. A driver without an engine
// answers every well-formed command with "no engine is running", so an input
// runs no frames and each run stays short.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Convert.h"
#include "platform/driver/CommandTokenizer.h"
#include "platform/driver/ComponentAddress.h"
#include "platform/driver/Driver.h"

namespace {
// What a `set` would make of an argument, for every kind of field it may meet.
void ConvertAsFields(const zx::Value& value) {
  std::string error;
  bool b = false;
  int i = 0;
  std::int64_t l = 0;
  unsigned u = 0;
  float f = 0;
  double d = 0;
  std::string s;
  zx::Vec3 v;
  zx::Quat q;
  zx::Color c;
  std::vector<float> list;
  zx::ValueTraits<bool>::From(value, b, error);
  zx::ValueTraits<int>::From(value, i, error);
  zx::ValueTraits<std::int64_t>::From(value, l, error);
  zx::ValueTraits<unsigned>::From(value, u, error);
  zx::ValueTraits<float>::From(value, f, error);
  zx::ValueTraits<double>::From(value, d, error);
  zx::ValueTraits<std::string>::From(value, s, error);
  zx::ValueTraits<zx::Vec3>::From(value, v, error);
  zx::ValueTraits<zx::Quat>::From(value, q, error);
  zx::ValueTraits<zx::Color>::From(value, c, error);
  zx::ValueTraits<std::vector<float>>::From(value, list, error);
}

// A line the tokenizer refuses is answered by the driver itself (the same
// error reply), so only a line it takes is looked at argument by argument.
void TakeLine(zx::Driver& driver, const std::string& line) {
  std::vector<zx::DriverArg> args;
  std::string error;
  if (zx::CommandTokenizer::Split(line, args, error)) {
    for (const zx::DriverArg& arg : args) {
      zx::ComponentAddress::Parse(arg.text);
      ConvertAsFields(arg.value);
    }
  }
  driver.Execute(line);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zx::Driver driver(nullptr);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    TakeLine(driver, text.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}
