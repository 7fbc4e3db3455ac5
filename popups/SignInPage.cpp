/*
 * Takes the player from privacy consent to the menu scene. Startup and the accept button share one
 * path, which records the consent and swaps the pages; guest play and a completed sign-in share
 * another, which puts up the loading object before asking for the scene. Page objects left
 * unassigned are skipped, so a scene may omit them.
 */
#include "popups/SignInPage.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "profile/MenuVariant.h"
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
  // Going through Continue writes the same "true" again and swaps the pages as the button would.
  // With any other stored text the pages stay as the scene set them.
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
  zx::SceneManager::LoadScene(MenuVariant::MenuSceneName());
}

void SignInPage::Close() { zx::Application::Quit(); }
void SignInPage::TermsOfUse() { zx::Application::OpenURL(JAds::termsOfUseUrl); }
void SignInPage::PrivacyPolicy() { zx::Application::OpenURL(JAds::privacyPolicyUrl); }

ZX_REGISTER(SignInPage) {
  ZX_INSTANCE(SignInPage);
  ZX_FIELD(SignInPage, loadingObj);
  ZX_FIELD(SignInPage, signInPage);
  ZX_FIELD(SignInPage, privacyPage);
  ZX_METHOD(SignInPage, Continue);
  ZX_METHOD(SignInPage, onSigIn);
  ZX_METHOD(SignInPage, OnCallBackSignWithGoogle);
  ZX_METHOD(SignInPage, OnGuest);
  ZX_METHOD(SignInPage, Close);
  ZX_METHOD(SignInPage, TermsOfUse);
  ZX_METHOD(SignInPage, PrivacyPolicy);
}
