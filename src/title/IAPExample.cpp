#include "title/IAPExample.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "title/TitleManager.h"

namespace title {

IAPExample* IAPExample::instanceIPA = nullptr;

namespace {

TitleManager* CurrentTitle(platform::Engine& engine) {
    return engine.ScreenRoot().GetComponentInChildren<TitleManager>();
}

}  // namespace

IAPExample::~IAPExample() { platform::ReleaseSingleInstance(instanceIPA, *this); }

void IAPExample::Awake() { platform::ClaimSingleInstance(instanceIPA, *this); }

void IAPExample::OnDestroy() { platform::ReleaseSingleInstance(instanceIPA, *this); }

void IAPExample::BuyProductID(const std::string&) {
    if (!IsInitialized()) LogCreate(kNotConnectedText);
}

void IAPExample::RestorePurchases() {
    if (!IsInitialized()) LogCreate(kRestoreNotInitializedText);
}

void IAPExample::PurchasesComplite() {
    if (auto* title = CurrentTitle(engine())) title->CompliteOn();
}

void IAPExample::LogCreate(const std::string& t) {
    if (auto* title = CurrentTitle(engine())) title->ShowError(t);
}

}  // namespace title
