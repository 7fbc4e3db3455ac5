/*
 * Parses the ads-data text in two stages: AssignStr cuts it into raw section texts kept in the str
 * fields, then the later steps of Initialize turn those into typed records and flags. AssignStr
 * must therefore come first, and SetVersionDisableDetail last, because it switches off flags that
 * earlier steps have just set. Other code reads the result through `instance`, set in Awake, or
 * through the registered names.
 */
#include "promo/AdsDataHelper.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "promo/AdsDataValues.h"
#include "promo/TextPieces.h"

zx::Ref<AdsDataHelper> AdsDataHelper::instance;

namespace {
// Positions 0 to 18 carry meaning; later sections are ignored.
constexpr std::size_t kSections = 19;
constexpr std::size_t kGameEntryItems = 5;
constexpr std::size_t kTimingItems = 2;
constexpr std::size_t kVisitorItems = 6;
constexpr int kUnreadableInterval = 30;

// The placement policy's static switch that stops page ads for this build.
// Set through the class database: the policy sits in a folder above this one.
void DisableAdsForThisBuild() {
  const zx::FieldInfo* field = zx::ClassDB::Get().FindField("JAdController", "IsAdsdisable");
  // If there is no settable static field of that name, nothing happens; a failed set is likewise
  // ignored, so the parse goes on.
  if (!field || !field->isStatic || !field->set) return;
  std::string error;
  field->set(nullptr, zx::Value(true), error);
}
}  // namespace

void AdsDataHelper::Awake() { instance = this; }

void AdsDataHelper::Initialize(std::string text) {
  strFull = std::move(text);
  AssignStr();
  OutMoreGameDetail(exitGame, strExitgame);
  OutMoreGameDetail(featureGame, strFeaturegame);
  OutMoreGameDetail(bigAdGame, strBigAdGame);
  SetMoreGames(strMoreGames);
  SetBoolFromSt(strRateGame, showRate);
  SetBoolFromSt(strBanner, showBanner);
  SetBoolFromSt(strCBanner, showCBanner);
  SetBoolFromSt(strRewardedVideo, showRewardedVideo);
  SetBoolFromSt(strNotification, showNotification);
  SetBoolFromSt(strShare, showShare);
  SetAdsPages();
  SetAdsTiminig();
  SetVisitorDetail();
  SetVersionDisableDetail();
}

void AdsDataHelper::AssignStr() {
  const auto sections = TextPieces::Split(strFull, '#', kSections);
  // A section the text lacks reads as empty, so a short text clears the raw fields instead of
  // leaving those of an earlier call.
  auto value = [&](std::size_t position) -> std::string {
    return position < sections.size() ? std::string(TextPieces::ValueOf(sections[position])) : std::string();
  };
  int number = 0;
  sno = TextPieces::ParseWholeNumber(value(0), number) ? number : 0;
  comId = value(1);
  appId = value(2);
  url = value(3);
  // Entry i takes section i + 4, so strAdspages is section 4 and strVersionBaseDisable section 18.
  // The nullptr at entry 13 skips section 17; without it strVersionBaseDisable would read the
  // wrong section.
  const std::array<std::string*, kSections - 4> raw = {
      &strAdspages, &strAdstiming,     &strExitgame,     &strFeaturegame, &strBigAdGame,
      &strMoreGames, &strRateGame,     &strBanner,       &strCBanner,     &strRewardedVideo,
      &strNotification, &strShare,     &strVisitordetail, nullptr,        &strVersionBaseDisable};
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (raw[i]) *raw[i] = value(i + 4);
}

void AdsDataHelper::OutMoreGameDetail(MoreGameDetail& moreGameDetail, const std::string& strData) {
  // Filling a fresh record leaves nothing of the old contents: an entry of three items sets comId,
  // appId and url, and the other two fields take their defaults.
  MoreGameDetail parsed;
  const auto items = TextPieces::Split(strData, '|', kGameEntryItems);
  std::string* texts[] = {&parsed.comId, &parsed.appId, &parsed.url, &parsed.extraImageName};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view item = TextPieces::ValueOf(items[i]);
    if (i < 4)
      *texts[i] = std::string(item);
    else
      parsed.showAds = TextPieces::IsYes(item);
  }
  moreGameDetail = std::move(parsed);
}

void AdsDataHelper::SetMoreGames(const std::string& moreGameStr) {
  // Clearing first makes a repeated call replace the list instead of extending it.
  moreGameList.clear();
  for (std::string_view entry : TextPieces::Split(moreGameStr, '!', kMaxMoreGames)) {
    MoreGameDetail detail;
    OutMoreGameDetail(detail, std::string(entry));
    moreGameList.push_back(std::move(detail));
  }
}

void AdsDataHelper::SetBoolFromSt(const std::string& str, bool& boolVal) { boolVal = TextPieces::IsYes(str); }

void AdsDataHelper::SetAdsPages() {
  const auto items = TextPieces::Split(strAdspages, '|', AdsPages::kCount);
  // These point into adsPages in text order, and the split limit equals their count, so i stays in
  // range. Pages past the last item keep the codes they had.
  auto codes = adsPages.InOrder();
  for (std::size_t i = 0; i < items.size(); ++i) *codes[i] = std::string(TextPieces::ValueOf(items[i]));
}

void AdsDataHelper::SetAdsTiminig() {
  const auto items = TextPieces::Split(strAdstiming, '|', kTimingItems);
  // An item that is present but not a whole number gives 30 for either interval, while a missing
  // item changes nothing: a lone 90 sets interstitial to 90 and leaves video as it was.
  int* intervals[] = {&adsTiming.interstitial, &adsTiming.video};
  for (std::size_t i = 0; i < items.size(); ++i) {
    int seconds = 0;
    *intervals[i] = TextPieces::ParseWholeNumber(TextPieces::ValueOf(items[i]), seconds) ? seconds : kUnreadableInterval;
  }
}

void AdsDataHelper::SetVisitorDetail() {
  // The whole text is kept beside its parts. Items 0 and 1 are skipped, then item 2 goes to
  // ipAddress and item 5, the last one the limit admits, to city.
  visitorDetail.whole = strVisitordetail;
  const auto items = TextPieces::Split(strVisitordetail, ';', kVisitorItems);
  std::string* fields[] = {&visitorDetail.ipAddress, &visitorDetail.countryCode, &visitorDetail.country,
                           &visitorDetail.city};
  for (std::size_t i = 2; i < items.size(); ++i) *fields[i - 2] = std::string(items[i]);
}

void AdsDataHelper::SetVersionDisableDetail() {
  // The list grows from call to call, so 250 stored texts leave room for 6 more. The min keeps the
  // unsigned subtraction from wrapping if the list, which can also be set through the class
  // database, holds more than 256.
  const std::size_t room = kMaxVersions - std::min(kMaxVersions, versionToDisable.ver.size());
  if (room == 0) return;
  const auto pieces = TextPieces::Split(strVersionBaseDisable, ';', room);
  const std::string thisVersion = buildVersion.empty() ? zx::Application::version() : buildVersion;
  for (std::string_view piece : pieces) versionToDisable.ver.emplace_back(piece);
  // The search covers entries from earlier calls too, since Initialize has just set the flags
  // below anew from the text.
  for (const std::string& listed : versionToDisable.ver) {
    // An empty entry (an empty section) names no build, even one without a version.
    if (listed.empty() || listed != thisVersion) continue;
    zx::Log::Write("Has Same Version");
    exitGame.showAds = false;
    featureGame.showAds = false;
    bigAdGame.showAds = false;
    versionDisabled = true;
    DisableAdsForThisBuild();
    showRewardedVideo = false;
    if (!moreGameList.empty()) moreGameList.front().showAds = false;
  }
}

ZX_REGISTER(AdsDataHelper) {
  ZX_INSTANCE(AdsDataHelper);
  ZX_FIELD(AdsDataHelper, sno);
  ZX_FIELD(AdsDataHelper, comId);
  ZX_FIELD(AdsDataHelper, appId);
  ZX_FIELD(AdsDataHelper, url);
  ZX_FIELD(AdsDataHelper, showRate);
  ZX_FIELD(AdsDataHelper, showBanner);
  ZX_FIELD(AdsDataHelper, showCBanner);
  ZX_FIELD(AdsDataHelper, showRewardedVideo);
  ZX_FIELD(AdsDataHelper, showNotification);
  ZX_FIELD(AdsDataHelper, showShare);
  ZX_FIELD(AdsDataHelper, exitGame);
  ZX_FIELD(AdsDataHelper, featureGame);
  ZX_FIELD(AdsDataHelper, bigAdGame);
  ZX_FIELD(AdsDataHelper, adsTiming);
  ZX_FIELD(AdsDataHelper, adsPages);
  ZX_FIELD(AdsDataHelper, moreGameList);
  ZX_FIELD(AdsDataHelper, strFull);
  ZX_FIELD(AdsDataHelper, versionToDisable);
  ZX_FIELD(AdsDataHelper, visitorDetail);
  ZX_FIELD(AdsDataHelper, buildVersion);
  ZX_FIELD(AdsDataHelper, versionDisabled);
  ZX_METHOD(AdsDataHelper, Initialize);
  // An unknown page name and a page without a code both give an empty string.
  c.lambda("PageCode", [](AdsDataHelper& self, std::string page) {
    const std::string* code = self.adsPages.ByName(page);
    return code ? *code : std::string();
  });
}
