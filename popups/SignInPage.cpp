#include "popups/SignInPage.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

zx::Ref<SignInPage> SignInPage::instance;

namespace {
void SetShown(const zx::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void SignInPage::Awake() {
  instance = this;
  if (zx::Prefs::GetString(kPrivacyAcceptKey) == "true") Continue();
}

void SignInPage::Continue() {
  zx::Prefs::SetString(kPrivacyAcceptKey, "true");
  SetShown(privacyPage, false);
  SetShown(signInPage, true);
}

void SignInPage::onSigIn() {
  if (JAllCalls::instance) JAllCalls::instance->SignInGoogle();
}

void SignInPage::OnCallBackSignWithGoogle() { LoadMenu(); }
void SignInPage::OnGuest() { LoadMenu(); }

void SignInPage::LoadMenu() {
  SetShown(loadingObj, true);
  SetShown(signInPage, false);
  zx::SceneManager::LoadScene("Menu");
}

void SignInPage::Close() { zx::Application::Quit(); }
void SignInPage::TermsOfUse() { zx::Application::OpenURL(JAds::termsOfUseUrl); }
void SignInPage::PrivacyPolicy() { zx::Application::OpenURL(JAds::privacyPolicyUrl); }

ZX_REGISTER(SignInPage) {
  c.instance(&SignInPage::instance);
  c.field("loadingObj", &SignInPage::loadingObj);
  c.field("signInPage", &SignInPage::signInPage);
  c.field("privacyPage", &SignInPage::privacyPage);
  c.method("Continue", &SignInPage::Continue);
  c.method("onSigIn", &SignInPage::onSigIn);
  c.method("OnCallBackSignWithGoogle", &SignInPage::OnCallBackSignWithGoogle);
  c.method("OnGuest", &SignInPage::OnGuest);
  c.method("Close", &SignInPage::Close);
  c.method("TermsOfUse", &SignInPage::TermsOfUse);
  c.method("PrivacyPolicy", &SignInPage::PrivacyPolicy);
}
