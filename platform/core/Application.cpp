/*
 * Holds the application's identity and URL opener in function-local statics, built on first use,
 * and passes the rest to the running engine. Without a current engine, quitting does nothing and
 * the editor check is false.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Records.h"

namespace zx {
namespace {
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

AppIdentity& Identity() {
  static AppIdentity identity;
  return identity;
}
}  // namespace

void Application::SetIdentity(AppIdentity identity) { Identity() = std::move(identity); }
std::string Application::identifier() { return Identity().identifier; }
std::string Application::version() { return Identity().version; }
std::string Application::platform() { return Identity().platform; }
std::string Application::displayName() {
  return Identity().displayName.empty() ? Identity().identifier : Identity().displayName;
}

bool Application::isEditor() {
  const Engine* e = Engine::Current();
  return e && e->developmentMode();
}

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->Quit();
}

void Application::OpenURL(const std::string& url) {
  // Recorded before the opener is looked at, so the address is noted even when none is set.
  Records::Add("url", url);
  // Calling an empty std::function throws, hence the test.
  if (Opener()) Opener()(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace zx
