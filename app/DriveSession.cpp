#include "app/DriveSession.h"

#include "app/EngineSetup.h"
#include "combat/TouchCommands.h"
#include "platform/driver/Driver.h"

namespace zx {

int DriveSession::Run(const AppOptions& options, std::istream& in, std::ostream& out) {
  Driver driver([&options] { return std::make_unique<Engine>(EngineSetup::Headless(options)); });
  AddTouchCommands(driver);  // the fight's on-screen controls
  return driver.Run(in, out);
}

}  // namespace zx
