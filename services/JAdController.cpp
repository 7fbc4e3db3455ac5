/*
 * Decides whether a page request becomes an advert and which of two network wrappers is asked
 * first. Start launches a coroutine that obtains the ads data, passes it to the helper and, when
 * the device qualifies, switches the service objects on. From then on ShowAd turns a page into a
 * code and RunCode turns the code into a show method. The throttled show methods compare game time
 * with a stamp field, ask the wrappers, then renew the stamp whether or not an advert appeared.
 * Several codes share a stamp, so one can hold back another. While adsHelper is unset, ShowAd and
 * the banner and rewarded methods do nothing.
 */
#include "services/JAdController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <map>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/DeviceInfo.h"
#include "profile/GameData.h"
#include "promo/PromoAddresses.h"
#include "services/JAds.h"
#include "services/JGoogleAds.h"
#include "services/JVideoAds.h"

namespace {

// These names are resolved at run time, so the compiler does not notice when one no longer matches
// a registered class.
constexpr const char* kPresenter = "JAdsHandler";
constexpr const char* kBigPromoPanel = "BigAd2017";
constexpr const char* kMoreGamesList = "JMoreGameList";
constexpr const char* kNotifications = "JNotification";
constexpr const char* kAndroid = "Android OS";
constexpr const char* kOnTimeAddKey = "OnTimeAdd";

// A network's attempt: none when its wrapper is absent, else whether it showed an ad.
using Attempt = std::optional<bool>;

// The wrapper is looked up on each call rather than cached, so one that registers itself late is
// still picked up.
Attempt BannerNetInterstitial() {
  if (!JGoogleAds::instance) return std::nullopt;
  return JGoogleAds::instance->ShowInterstitialAd();
}
Attempt BannerNetSkipVideo() {
  if (!JGoogleAds::instance) return std::nullopt;
  return JGoogleAds::instance->ShowSkipVideo();
}
Attempt VideoNetDisplay() {
  if (!JVideoAds::instance) return std::nullopt;
  return JVideoAds::instance->ShowInterstialAd();
}
Attempt VideoNetVideo() {
  if (!JVideoAds::instance) return std::nullopt;
  return JVideoAds::instance->ShowInterstialVideoAd();
}

// The second network only when the first was there and showed nothing.
template <class Fallback>
void WithFallback(Attempt first, Fallback second) {
  // An absent first wrapper yields no value, which is different from false: in that case the
  // second network is not asked either.
  if (first && !*first) second();
}

std::string Upper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A version number as the system writes it, always with a decimal point.
std::optional<float> ParseVersion(const std::string& text) {
  // from_chars does not skip leading white space, and trailing white space would fail the
  // full-length test below, so both are removed first.
  const std::string t = Trimmed(text);
  if (t.empty()) return std::nullopt;
  float value = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, value);
  // The whole text has to be consumed: "7.1" gives 7.1, while "7.1.2" stops at the second point
  // and gives no value. ShouldEnableAds shortens such versions before calling.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Switches on the object behind a field of the presenter: an object, or a component's object.
void ActivatePresenterObject(const char* field) {
  // The field name must match the one JAdsHandler registers, letter for letter. Without a
  // presenter, a field of that name or a current world, nothing is switched on.
  const std::optional<zx::Value> value = zx::NamedInstance::Field(kPresenter, field);
  zx::World* world = zx::World::Current();
  if (!value || !world) return;
  zx::GameObject* object = nullptr;
  if (value->Is<zx::ObjectId>()) object = world->Resolve(value->As<zx::ObjectId>());
  else if (value->Is<zx::ComponentId>())
    if (zx::Component* c = world->Resolve(value->As<zx::ComponentId>())) object = &c->gameObject();
  if (object) object->SetActive(true);
}

}  // namespace

zx::Ref<JAdController> JAdController::instance;

// A new controller is a new run of the game: the switch starts off again.
void JAdController::Awake() {
  instance = this;
  IsAdsdisable = false;
  // A text already set on the component wins; only an empty one is filled from the helper's
  // built-in data.
  if (defaultServerData.empty()) defaultServerData = AdsDataHelper::defaultServerData();
}

void JAdController::Start() { StartCoroutine(StartUp()); }

// ---- Start-up -------------------------------------------------------------------------

zx::Routine JAdController::StartUp() {
  // Set before the request as well, so that callers arriving during the wait can already find a
  // helper.
  adsHelper = AdsDataHelper::instance;
  gameObject().world().DontDestroyOnLoad(gameObject());
  imagePathUrl = JAds::imagePathUrl;

  // Starts as the shipped text and is replaced only by a successful reply, so a missing client or
  // a failed request still leaves something to parse.
  std::string text = defaultServerData;
  if (zx::HttpClient* http = zx::HttpClient::Current()) {
    zx::HttpRequestPtr request = http->PostForm(PromoAddresses::Endpoint(), {{"appid", JAds::appId}});
    // The coroutine is suspended here while the game carries on, so page requests may arrive
    // before the data has been parsed.
    co_await zx::WaitFor{*request};
    const zx::HttpResult& result = request->result();
    if (result.ok) text = result.body;
    else zx::Log::Write(result.error);
  }
  if (zx::Application::isEditor()) zx::Log::Write(text);

  // The interval for the codes that use previousTime counts from the end of the request, not from
  // launch. The other two stamps are left as they are.
  previousTime = zx::Time::time();
  // Read again because the helper instance may have appeared or changed during the wait.
  adsHelper = AdsDataHelper::instance;
  if (AdsDataHelper* helper = adsHelper.get()) {
    helper->Initialize(text);
    // This flag is only raised here; Awake is where it is lowered. It stops page, loading and
    // direct adverts, but does not stop the services below from being woken.
    if (helper->versionDisabled) IsAdsdisable = true;
  }
  // The promo panels are called after Initialize, so the parsed data is in place, and they are
  // called even on devices that fail the version check.
  zx::NamedInstance::Call(kBigPromoPanel, "Initialize");
  zx::NamedInstance::Call(kMoreGamesList, "FetchData");
  if (ShouldEnableAds()) WakeServices();
}

// Objects are switched on before InitializeAds, which skips any wrapper whose instance is still
// unset at that moment. The banner coroutine is started earlier but waits first, so CreateBanner
// runs after InitializeAds.
void JAdController::WakeServices() {
  if (zx::GameObject* networks = adNetworks.get()) networks->SetActive(true);
  ActivatePresenterObject("adsParent");
  ActivatePresenterObject("gameServices");
  ActivatePresenterObject("notifcation");
  ActivatePresenterObject("firebaseManager");
  zx::NamedInstance::Call(kNotifications, "InitializeNotification");
  StartCoroutine(CreateBannerAfterDelay());
  InitializeAds();
}

zx::Routine JAdController::CreateBannerAfterDelay() {
  co_await zx::WaitForSeconds{kBannerDelaySeconds};
  CreateBanner();
}

// Reduces the system description to a number and compares it with lowestAndroidVersion. "Android
// OS 7.1.2 / API-25" becomes "7.1.2", then "7.1", and passes a limit of 5; "Android OS 5.0 /
// API-21" becomes "5.0" and does not, as the comparison is strict. Text that gives no number, such
// as the name of another system, enables ads.
bool JAdController::ShouldEnableAds() {
  try {
    const std::string description = zx::DeviceInfo::OperatingSystem();
    // Without a slash, find returns npos and substr keeps the whole description.
    std::string piece = description.substr(0, description.find('/'));
    zx::Log::Write(piece);
    if (const auto at = piece.find(kAndroid); at != std::string::npos) {
      piece.erase(at, std::string(kAndroid).size());
      std::erase(piece, ' ');
      zx::Log::Write(piece);
      // Five or more characters means a three-part version, which ParseVersion would refuse.
      // Shorter texts such as "10" or "8.1" are left whole. "10.0.1" is cut to "10.", which still
      // reads as 10.
      if (piece.size() >= 5) {
        piece.resize(3);
        zx::Log::Write(piece);
      }
    }
    if (const std::optional<float> version = ParseVersion(piece)) {
      zx::Log::Write("Version Code found " + piece);
      return *version > lowestAndroidVersion;
    }
  } catch (const std::exception& e) {
    zx::Log::Write(std::string("JAdController: the device description could not be read: ") + e.what());
  }
  return true;
}

void JAdController::InitializeAds() {
  if (JVideoAds::instance) JVideoAds::instance->Initialize();
  if (JGoogleAds::instance) JGoogleAds::instance->InitializeAll();
}

// ---- Page decisions -------------------------------------------------------------------

bool JAdController::PageAdsOff() const { return IsAdsdisable || initializeType == "-1"; }

// Two names bypass the page table: "loading" has its own switch in the data, and "Null" goes
// straight to the throttled interstitial. For other names a page the helper does not know shows
// nothing.
void JAdController::ShowAd(std::string at) {
  const AdsDataHelper* helper = adsHelper.get();
  if (PageAdsOff() || !helper) return;
  if (at == "loading") return ShowLoadingAds();
  if (at == "Null") return Showad();
  if (const std::string* code = helper->adsPages.ByName(at)) RunCode(*code);
}

void JAdController::RunCode(const std::string& code) {
  using ShowMethod = void (JAdController::*)();
  // Built once, on first use. Keys are case-sensitive, so "admob" matches nothing, and a new show
  // method stays unreachable by code until it is added here. "0" is a real entry that deliberately
  // shows nothing.
  static const std::map<std::string, ShowMethod> kCodes = {
      {"0", &JAdController::Show0},
      {"ad", &JAdController::Showad},
      {"Admob", &JAdController::ShowAdmob},
      {"c", &JAdController::Showc},
      {"ChartBoost", &JAdController::ShowChartBoost},
      {"apl", &JAdController::Showapl},
      {"AdColony", &JAdController::ShowAdColony},
      {"ui", &JAdController::Showui},
      {"u", &JAdController::Showu},
      {"mv", &JAdController::Showmv},
      {"ivr", &JAdController::Showivr},
      {"LoadingAds", &JAdController::ShowLoadingAds},
      {"DirectAds", &JAdController::ShowDirectAds},
      {"Banner", &JAdController::ShowBanner},
      {"RewardedAdGoolge", &JAdController::ShowRewardedAdGoolge},
  };
  if (const auto it = kCodes.find(code); it != kCodes.end()) (this->*(it->second))();
}

bool JAdController::IntervalPassed(float interval, float timer) {
  // Holds the seconds still to wait. With an interval of 30, a stamp of 80 and the time at 100, it
  // is 10 and the request is refused; from 110 on it is zero or less and passes.
  currentTime = interval - (zx::Time::time() - timer);
  return currentTime <= 0;
}

float JAdController::InterstitialInterval() const {
  // Without a helper the default-constructed timing applies, so throttling still works before any
  // data has arrived.
  return adsHelper ? static_cast<float>(adsHelper->adsTiming.interstitial) : Adstiming{}.interstitial;
}

float JAdController::VideoInterval() const {
  return adsHelper ? static_cast<float>(adsHelper->adsTiming.video) : Adstiming{}.video;
}

void JAdController::Showad() {
  if (!IntervalPassed(InterstitialInterval(), previousTime)) return;
  ShowAdmob();
  // Stamped even when neither network showed anything, so a failed attempt also uses up the
  // interval.
  previousTime = zx::Time::time();
}

// Has no interval of its own and leaves the stamps alone; Showad adds the throttling around it.
// The code "Admob" reaches it directly and is therefore not throttled.
void JAdController::ShowAdmob() { WithFallback(BannerNetInterstitial(), VideoNetDisplay); }

// Waits on its own stamp, previousTimec, but ShowChartBoost also renews previousTime. An advert
// from "c" therefore delays "ad" and "apl", while those two do not delay "c".
void JAdController::Showc() {
  if (!IntervalPassed(InterstitialInterval(), previousTimec)) return;
  ShowChartBoost();
  previousTimec = zx::Time::time();
}

void JAdController::ShowChartBoost() {
  previousTime = zx::Time::time();
  // The result is dropped on purpose of this path: the second network is not tried.
  BannerNetInterstitial();
}

// Shares previousTime with Showad, so the two codes together keep one interval between them.
void JAdController::Showapl() {
  if (shouldShowAdcolony != "true") return;
  if (!IntervalPassed(InterstitialInterval(), previousTime)) return;
  ShowAdColony();
  previousTime = zx::Time::time();
}

void JAdController::ShowAdColony() { WithFallback(VideoNetDisplay(), BannerNetInterstitial); }

// Together with Showu, Showmv and Showivr this uses previousTimeu, though the interval differs.
// With 30 seconds for interstitials and 60 for videos, an advert at 100 lets "ui" run again at 130
// but "u" only at 160.
void JAdController::Showui() {
  if (!IntervalPassed(InterstitialInterval(), previousTimeu)) return;
  WithFallback(VideoNetDisplay(), BannerNetInterstitial);
  previousTimeu = zx::Time::time();
}

void JAdController::Showu() {
  if (!IntervalPassed(VideoInterval(), previousTimeu)) return;
  WithFallback(VideoNetVideo(), BannerNetSkipVideo);
  previousTimeu = zx::Time::time();
}

void JAdController::Showmv() {
  if (!IntervalPassed(VideoInterval(), previousTimeu)) return;
  if (JVideoAds::instance) JVideoAds::instance->ShowAds();
  // The stamp is renewed even when the wrapper is absent.
  previousTimeu = zx::Time::time();
}

// Interstitial, skippable video, rewarded video, and round again; a step
// whose interval has not run out stays for the next request.
void JAdController::Showivr() {
  // Brings any value outside 1 to 3 back to the first step, which leaves exactly 3 for the default
  // branch below.
  if (currentIVRCount < 1 || currentIVRCount > 3) currentIVRCount = 1;
  // All three steps, the videos included, wait for the interstitial interval. With 30 seconds and
  // a stamp of 0, a call at 40 runs step 1, a call at 50 is refused with step 2 still pending, and
  // a call at 75 runs step 2.
  if (!IntervalPassed(InterstitialInterval(), previousTimeu)) return;
  switch (currentIVRCount) {
    case 1:
      WithFallback(BannerNetInterstitial(), VideoNetDisplay);
      // The step advances whatever the networks answered, so a network without adverts cannot hold
      // up the rotation.
      currentIVRCount = 2;
      break;
    case 2:
      WithFallback(BannerNetSkipVideo(), VideoNetVideo);
      currentIVRCount = 3;
      break;
    default:
      if (JVideoAds::instance) JVideoAds::instance->GiveRewards();
      currentIVRCount = 1;
      break;
  }
  previousTimeu = zx::Time::time();
}

void JAdController::ShowLoadingAds() {
  const AdsDataHelper* helper = adsHelper.get();
  // The page value is compared without regard to case, so "off" and "Off" both count; other
  // values, the empty one included, allow the advert. No interval applies here.
  if (PageAdsOff() || !helper || Upper(helper->adsPages.loading) == "OFF") return;
  WithFallback(BannerNetInterstitial(), VideoNetDisplay);
}

// Asks the networks in the opposite order to ShowLoadingAds, and likewise neither checks nor
// renews a stamp.
void JAdController::ShowDirectAds() {
  if (PageAdsOff()) return;
  WithFallback(VideoNetDisplay(), BannerNetInterstitial);
}

// ---- Banner and rewarded video --------------------------------------------------------

void JAdController::ShowBanner() {
  // The banner methods obey the showBanner switch from the data, not PageAdsOff.
  if (adsHelper && adsHelper->showBanner && JGoogleAds::instance) JGoogleAds::instance->ShowBanner();
}

void JAdController::HideBanner() {
  if (adsHelper && adsHelper->showBanner && JGoogleAds::instance) JGoogleAds::instance->HideBanner();
}

void JAdController::CreateBanner() {
  if (adsHelper && adsHelper->showBanner && JGoogleAds::instance) JGoogleAds::instance->CreateBanner();
}

void JAdController::GiveRewards() {
  if (adsHelper && adsHelper->showRewardedVideo && JVideoAds::instance) JVideoAds::instance->GiveRewardsByVideoNet();
}

void JAdController::ShowRewardedAdGoolge() {
  if (adsHelper && adsHelper->showRewardedVideo && JGoogleAds::instance) JGoogleAds::instance->ShowRewardedVideoAd();
}

// ---- Leftovers of earlier networks ----------------------------------------------------

void JAdController::AddPushWoosh() {
  // Writes the mark at most once: from level 3 upward a stored 0 becomes 1, and later calls find
  // it above zero and leave it alone.
  if (GameData::GetLevel() > 2 && zx::Prefs::GetInt(kOnTimeAddKey, 0) <= 0) zx::Prefs::SetInt(kOnTimeAddKey, 1);
}

void JAdController::LoadChartBoost() { zx::Log::Write("Chart B load"); }

// Makes members reachable by name at run time. JAdsHandler calls HideBanner this way, so renaming
// an entry breaks such callers without a compile error.
ZX_REGISTER(JAdController) {
  ZX_INSTANCE(JAdController);
  ZX_STATIC_FIELD(JAdController, IsAdsdisable);
  ZX_FIELD(JAdController, settings);
  ZX_FIELD(JAdController, fbImageLink);
  ZX_FIELD(JAdController, initializeType);
  ZX_FIELD(JAdController, adsHelper);
  ZX_FIELD(JAdController, adNetworks);
  ZX_FIELD(JAdController, imagePathUrl);
  ZX_FIELD(JAdController, defaultServerData);
  ZX_FIELD(JAdController, lowestAndroidVersion);
  ZX_FIELD(JAdController, shouldShowAdcolony);
  ZX_FIELD(JAdController, currentIVRCount);
  ZX_FIELD(JAdController, currentTime);
  ZX_FIELD(JAdController, previousTime);
  ZX_FIELD(JAdController, previousTimec);
  ZX_FIELD(JAdController, previousTimeu);
  ZX_METHOD(JAdController, ShowAd);
  ZX_METHOD(JAdController, ShowLoadingAds);
  ZX_METHOD(JAdController, ShowDirectAds);
  ZX_METHOD(JAdController, ShowBanner);
  ZX_METHOD(JAdController, HideBanner);
  ZX_METHOD(JAdController, CreateBanner);
  ZX_METHOD(JAdController, GiveRewards);
  ZX_METHOD(JAdController, ShowRewardedAdGoolge);
  ZX_METHOD(JAdController, ShouldEnableAds);
  ZX_METHOD(JAdController, InitializeAds);
  ZX_METHOD(JAdController, AddPushWoosh);
  ZX_METHOD(JAdController, LoadChartBoost);
  ZX_METHOD(JAdController, RunCode);
  ZX_METHOD(JAdController, Show0);
  ZX_METHOD(JAdController, Showad);
  ZX_METHOD(JAdController, ShowAdmob);
  ZX_METHOD(JAdController, Showc);
  ZX_METHOD(JAdController, ShowChartBoost);
  ZX_METHOD(JAdController, Showapl);
  ZX_METHOD(JAdController, ShowAdColony);
  ZX_METHOD(JAdController, Showui);
  ZX_METHOD(JAdController, Showu);
  ZX_METHOD(JAdController, Showmv);
  ZX_METHOD(JAdController, Showivr);
  ZX_METHOD(JAdController, c);
  ZX_METHOD(JAdController, ad);
  ZX_METHOD(JAdController, LoadAdmob);
  ZX_METHOD(JAdController, adc);
  ZX_METHOD(JAdController, LoadAdColony);
  ZX_METHOD(JAdController, menu0);
  ZX_METHOD(JAdController, CreateFullAdmob);
}
