#include "app/DriveSession.h"

#include "app/EngineSetup.h"
#include "combat/TouchCommands.h"
#include "platform/driver/Driver.h"

namespace zx {

int DriveSession::Run(const AppOptions& options, std::istream& in, std::ostream& out) {
  Driver driver([&options] {
    EngineOptions engine = EngineSetup::Headless(options);
    engine.echoLog = true;  // to standard error: standard output carries only the replies
    return std::make_unique<Engine>(std::move(engine));
  });
  AddTouchCommands(driver);  // the fight's on-screen controls
  return driver.Run(in, out);
}

}  // namespace zx
