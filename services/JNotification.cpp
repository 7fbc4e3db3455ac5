#include "services/JNotification.h"

#include "platform/core/ClassDB.h"
#include "platform/sdk/Toast.h"

zx::Ref<JNotification> JNotification::instance;

void JNotification::Awake() { instance = this; }

void JNotification::ToastMessage(std::string msg) { zx::Toast::Show(msg); }

ZX_REGISTER(JNotification) {
  ZX_INSTANCE(JNotification);
  ZX_METHOD(JNotification, ToastMessage);
}
