/*
 * Checks how one server text is parsed into the promotion settings. The text is cut at '#' into
 * sections known by position, 0 to 18, and not by the label before their first colon; within a
 * section '|' separates items, '!' separates game entries and ';' separates visitor items and
 * versions. Most tests take a complete sample, replace one section, call Initialize and look at
 * the resulting fields. The version list is compared with buildVersion, which the fixture
 * therefore sets before Initialize runs.
 */
#include "promo/AdsDataHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/QuietOptions.h"

namespace {

// Builds a text from its sections, position by position.
std::string Sections(const std::vector<std::string>& sections) {
  std::string text;
  // The separator goes between sections only: "a" and "b" give "a#b". A leading or trailing '#'
  // would add an empty section and, at the front, shift every position.
  for (std::size_t i = 0; i < sections.size(); ++i) text += (i ? "#" : "") + sections[i];
  return text;
}

// A text with every section filled, `at` replaced by `value`.
std::string FullTextWith(std::size_t at, const std::string& value) {
  // The order is the format: index 4 holds the pages, 9 the further games, 10 the rate flag, 11
  // the banner and 18 the versions. Inserting a line here moves all later positions, including
  // those named in the section cases.
  std::vector<std::string> s = {"sno:7",
                                "comid:com.maker",
                                "appid:game",
                                "url:https://example.invalid/game",
                                "pages:ad|0|u|c|ivr|OFF|mv|apl|ui|Admob|ChartBoost|AdColony",
                                "timing:interstitial:90|video:20",
                                "exit:c:com.maker|a:exitgame|u:market://details?id=com.maker.exitgame|e:ex|s:Yes",
                                "feature:c:com.maker|a:featuregame|u:market://details?id=com.maker.featuregame|e:fe|s:yes",
                                "bigad:c:com.maker|a:biggame|u:market://details?id=com.maker.biggame|e:bg|s:Yes",
                                "more:h|header|u|x|Yes!c|one|u:market://one|i|Yes!c|two|u:market://two|i|No",
                                "rate:Yes",
                                "banner:Yes",
                                "cbanner:yes",
                                "video:Yes",
                                "notify:Yes",
                                "share:Yes",
                                "visitor:a;b;10.0.0.1;DE;Germany;Berlin",
                                "reserved:anything",
                                "versions:0.1;0.2"};
  // The index is not checked, so it must be from 0 to 18.
  s[at] = value;
  return Sections(s);
}

class AdsDataHelperTest : public ::testing::Test {
protected:
  // The engine has to stay declared above data, because members are initialised in order and data
  // is created in this engine's world. The reference does not own the component.
  zx::Engine engine{zx::testsupport::QuietOptions()};
  AdsDataHelper& data = engine.world().CreateObject("Ads").AddComponent<AdsDataHelper>();
  // The sample text lists versions 0.1 and 0.2, so with 1.0 its promotions stay on unless a test
  // changes that section.
  void SetUp() override { data.buildVersion = "1.0"; }
};

TEST_F(AdsDataHelperTest, EmptyTextGivesTheDocumentedDefaults) {
  // Values put in beforehand show which fields an empty text overwrites. The first item of a
  // section is always present, if empty, so menu becomes empty and interstitial falls back to 30;
  // the second is missing, so settings and video keep "kept" and 44.
  data.adsPages.settings = "kept";
  data.adsTiming.video = 44;
  data.Initialize("");
  EXPECT_EQ(data.sno, 0);
  for (bool flag : {data.showRate, data.showBanner, data.showCBanner, data.showRewardedVideo, data.showNotification,
                    data.showShare})
    EXPECT_FALSE(flag);
  for (const MoreGameDetail* game : {&data.exitGame, &data.featureGame, &data.bigAdGame}) {
    EXPECT_EQ(game->appId, "");
    EXPECT_FALSE(game->showAds);
  }
  // Splitting an empty section gives one empty item and not zero items, hence one blank game and
  // one blank version. The blank version does not equal 1.0 and so disables nothing.
  ASSERT_EQ(data.moreGameList.size(), 1u);
  EXPECT_EQ(data.moreGameList[0].url, "");
  EXPECT_EQ(data.adsPages.menu, "");
  EXPECT_EQ(data.adsPages.settings, "kept");
  EXPECT_EQ(data.adsTiming.interstitial, 30);
  EXPECT_EQ(data.adsTiming.video, 44);
  ASSERT_EQ(data.versionToDisable.ver.size(), 1u);
  EXPECT_EQ(data.versionToDisable.ver[0], "");
  EXPECT_FALSE(data.versionDisabled);
}

TEST_F(AdsDataHelperTest, FullTextFillsEveryRecord) {
  // Section 0 is replaced with the same text it already has, which leaves the sample unchanged.
  data.Initialize(FullTextWith(0, "sno:7"));
  EXPECT_EQ(data.sno, 7);
  EXPECT_EQ(data.comId, "com.maker");
  EXPECT_EQ(data.url, "https://example.invalid/game");
  EXPECT_EQ(data.adsPages.menu, "ad");
  EXPECT_EQ(data.adsPages.loading, "OFF");
  EXPECT_EQ(data.adsPages.other, "AdColony");
  EXPECT_EQ(data.adsTiming.interstitial, 90);
  EXPECT_EQ(data.adsTiming.video, 20);
  EXPECT_EQ(data.exitGame.url, "market://details?id=com.maker.exitgame");
  EXPECT_EQ(data.exitGame.extraImageName, "ex");
  EXPECT_TRUE(data.exitGame.showAds);
  // This entry ends in a lower-case "yes" and the exit entry in "Yes": both spellings count as
  // true.
  EXPECT_TRUE(data.featureGame.showAds);
  ASSERT_EQ(data.moreGameList.size(), 3u);
  EXPECT_EQ(data.moreGameList[1].appId, "one");
  EXPECT_EQ(data.moreGameList[1].url, "market://one");
  EXPECT_FALSE(data.moreGameList[2].showAds);
  EXPECT_TRUE(data.showCBanner);
  EXPECT_EQ(data.visitorDetail.ipAddress, "10.0.0.1");
  EXPECT_EQ(data.visitorDetail.city, "Berlin");
  // The section text is also kept undivided, next to the items taken from it.
  EXPECT_EQ(data.visitorDetail.whole, "a;b;10.0.0.1;DE;Germany;Berlin");
  EXPECT_EQ(data.strVersionBaseDisable, "0.1;0.2");
}

// One row of the table below: the section to replace, its new text, and the checks to run on the
// result. The name becomes part of the test name, so it must be unique and hold only letters and
// digits.
struct SectionCase {
  const char* name;
  std::size_t position;
  std::string value;
  std::function<void(const AdsDataHelper&)> check;
};

// Adds a parameter to the plain fixture, so the section cases get the same engine, component and
// buildVersion as the other tests.
class AdsDataSectionTest : public AdsDataHelperTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(AdsDataSectionTest, ReadsTheSectionAsDocumented) {
  // The other sections keep their sample values, so a case differs from the full text in one
  // place.
  data.Initialize(FullTextWith(GetParam().position, GetParam().value));
  GetParam().check(data);
}

// Labels come off twice: "t:i:60" loses "t:" as a section and "i:" as an item, leaving 60. Numbers
// may carry spaces and a sign, but flags and versions are compared untrimmed, so " Yes" is false
// and " 1.0" does not match 1.0. A bad number gives 30 for a timing and 0 for the serial, while a
// missing item leaves its field as it was.
const SectionCase kSectionCases[] = {
    {"SectionWithoutColonIsItsOwnValue", 11, "Yes", [](const AdsDataHelper& d) { EXPECT_TRUE(d.showBanner); }},
    {"FlagInCapitalsIsFalse", 11, "banner:YES", [](const AdsDataHelper& d) { EXPECT_FALSE(d.showBanner); }},
    {"FlagTrueIsFalse", 11, "banner:true", [](const AdsDataHelper& d) { EXPECT_FALSE(d.showBanner); }},
    {"FlagWithSpaceIsFalse", 11, "banner: Yes", [](const AdsDataHelper& d) { EXPECT_FALSE(d.showBanner); }},
    {"EmptyRateSectionTurnsTheRatePromptOff", 10, "", [](const AdsDataHelper& d) { EXPECT_FALSE(d.showRate); }},
    {"StoreLinkKeepsItsColons", 6, "x:c|a|url:market://details?id=a.b:c|e|Yes",
     [](const AdsDataHelper& d) { EXPECT_EQ(d.exitGame.url, "market://details?id=a.b:c"); }},
    {"GameEntryWithMissingItemsKeepsDefaults", 7, "f:c|only",
     [](const AdsDataHelper& d) {
       // The entry has two items, "c" and "only". The link and the flag are absent, so they stay
       // at their initial empty and false.
       EXPECT_EQ(d.featureGame.appId, "only");
       EXPECT_EQ(d.featureGame.url, "");
       EXPECT_FALSE(d.featureGame.showAds);
     }},
    {"ExtraGameItemsAreIgnored", 8, "b:c|a|u|e|Yes|more|and more",
     [](const AdsDataHelper& d) { EXPECT_TRUE(d.bigAdGame.showAds); }},
    {"LettersForATimingGiveThirty", 5, "t:abc|video:xyz",
     [](const AdsDataHelper& d) {
       EXPECT_EQ(d.adsTiming.interstitial, 30);
       EXPECT_EQ(d.adsTiming.video, 30);
     }},
    {"TimingWithSpacesAndSignParses", 5, "t:i: 45 |v:+12",
     [](const AdsDataHelper& d) {
       EXPECT_EQ(d.adsTiming.interstitial, 45);
       EXPECT_EQ(d.adsTiming.video, 12);
     }},
    {"TimingWithoutVideoItemKeepsVideo", 5, "t:i:60",
     [](const AdsDataHelper& d) {
       EXPECT_EQ(d.adsTiming.interstitial, 60);
       // There is no second item to parse, so this 30 is the field's initial value and not the
       // fallback for a bad number.
       EXPECT_EQ(d.adsTiming.video, 30);
     }},
    {"TimingOutsideAnIntGivesThirty", 5, "t:i:99999999999|v:-",
     [](const AdsDataHelper& d) {
       // The first number does not fit an int and the second is a sign without digits; both count
       // as unreadable.
       EXPECT_EQ(d.adsTiming.interstitial, 30);
       EXPECT_EQ(d.adsTiming.video, 30);
     }},
    {"SerialThatIsNotANumberIsZero", 0, "sno:7a", [](const AdsDataHelper& d) { EXPECT_EQ(d.sno, 0); }},
    {"NegativeSerialParses", 0, " -3 ", [](const AdsDataHelper& d) { EXPECT_EQ(d.sno, -3); }},
    {"PagesBeyondTwelveAreIgnoredAndMissingOnesKept", 4, "p:a|b",
     [](const AdsDataHelper& d) {
       EXPECT_EQ(d.adsPages.menu, "a");
       EXPECT_EQ(d.adsPages.settings, "b");
       // The third page has no item in "a|b", so it keeps its initial empty text.
       EXPECT_EQ(d.adsPages.levelSel, "");
     }},
    {"ThreeMoreGameEntriesGiveThreeRecords", 9, "m:a|h!b|one!c|two",
     [](const AdsDataHelper& d) {
       // Entries are cut at '!' before items are cut at '|', so "a|h!b|one!c|two" gives three
       // entries with "two" as the second item of the last.
       ASSERT_EQ(d.moreGameList.size(), 3u);
       EXPECT_EQ(d.moreGameList[2].appId, "two");
     }},
    {"EmptyMoreGameEntriesCountAsEntries", 9, "m:!!",
     [](const AdsDataHelper& d) { EXPECT_EQ(d.moreGameList.size(), 3u); }},
    {"VisitorWithFewItemsKeepsTheRest", 16, "v:a;b;1.2.3.4",
     [](const AdsDataHelper& d) {
       EXPECT_EQ(d.visitorDetail.ipAddress, "1.2.3.4");
       EXPECT_EQ(d.visitorDetail.country, "");
     }},
    {"VersionAfterSemicolonAndSpaceDoesNotMatch", 18, "v:0.9; 1.0",
     [](const AdsDataHelper& d) { EXPECT_FALSE(d.versionDisabled); }},
    {"VersionInWrongCaseDoesNotMatch", 18, "v:1.0A", [](const AdsDataHelper& d) { EXPECT_FALSE(d.versionDisabled); }},
};

// The generator puts the row's name in place of its index, so a failure reads as
// AdsDataSectionTest.ReadsTheSectionAsDocumented/FlagTrueIsFalse.
INSTANTIATE_TEST_SUITE_P(Sections, AdsDataSectionTest, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsDataHelperTest, ListedVersionSwitchesThePromotionsOff) {
  // The second version listed equals the fixture's buildVersion. The flags checked below are all
  // on in the sample, so a false one was switched off by the match.
  data.Initialize(FullTextWith(18, "versions:0.9;1.0"));
  EXPECT_TRUE(data.versionDisabled);
  EXPECT_FALSE(data.exitGame.showAds);
  EXPECT_FALSE(data.featureGame.showAds);
  EXPECT_FALSE(data.bigAdGame.showAds);
  EXPECT_FALSE(data.showRewardedVideo);
  // Of the further games just the first entry is switched off; the next one keeps the "Yes" from
  // its text.
  EXPECT_FALSE(data.moreGameList.front().showAds);
  EXPECT_TRUE(data.moreGameList[1].showAds);
  // Banners and notifications stay as the text says.
  EXPECT_TRUE(data.showBanner);
  EXPECT_TRUE(data.showCBanner);
  EXPECT_TRUE(data.showNotification);
  // The message must be the last thing Initialize logs, since this looks at the final entry.
  EXPECT_EQ(zx::Log::Entries().back().text, "Has Same Version");
}

TEST_F(AdsDataHelperTest, HashInsideAValueShiftsLaterSections) {
  // The exit entry carries a '#': the feature section now reads its tail,
  // and the rate flag lands in position 11 (the banner).
  std::string text = FullTextWith(6, "exit:c|a#tail");
  // From the cut on, each section moves up by one: "tail" takes position 7, the feature entry 8,
  // the big ad 9, the further games 10 and the rate flag 11. Nothing checks the labels, so
  // strRateGame receives the games list.
  data.Initialize(text);
  EXPECT_EQ(data.exitGame.appId, "a");
  EXPECT_EQ(data.featureGame.comId, "tail");
  EXPECT_EQ(data.strRateGame, "h|header|u|x|Yes!c|one|u:market://one|i|Yes!c|two|u:market://two|i|No");
  EXPECT_TRUE(data.showBanner);  // "rate:Yes" is now position 11
}

TEST_F(AdsDataHelperTest, TruncatedTextLeavesMissingSectionsEmpty) {
  // The first 60 characters end inside the url section at position 3, so everything from position
  // 4 on is missing and behaves as in the empty text.
  data.Initialize(FullTextWith(0, "sno:7").substr(0, 60));
  EXPECT_EQ(data.sno, 7);
  EXPECT_EQ(data.strBanner, "");
  EXPECT_FALSE(data.showRate);
  EXPECT_EQ(data.moreGameList.size(), 1u);
}

TEST_F(AdsDataHelperTest, HugeTextIsParsedWithBoundedLists) {
  // Nine short sections fill positions 0 to 8, which puts the run of '!' at position 9 and the
  // "Yes" at 10.
  std::string text = "1#c#a#u#p#t#e#f#b#";
  text += std::string(2'000'000, '!');
  text += "#Yes#" + std::string(500'000, '#');
  data.Initialize(text);
  // Two million separators would make 2,000,001 entries, but the list stops at its limit. The rate
  // flag behind them is still found, so the limit does not disturb the later sections.
  EXPECT_EQ(data.moreGameList.size(), AdsDataHelper::kMaxMoreGames);
  EXPECT_TRUE(data.showRate);
  for (int i = 0; i < 300; ++i) data.Initialize("#####################" + std::string(1000, ';'));
  EXPECT_LE(data.versionToDisable.ver.size(), AdsDataHelper::kMaxVersions);
}

TEST_F(AdsDataHelperTest, ShippedFallbackTextIsComplete) {
  data.Initialize(AdsDataHelper::defaultServerData());
  // An unreadable serial becomes 0, so a positive one shows that the built-in text was really
  // parsed.
  EXPECT_GT(data.sno, 0);
  EXPECT_TRUE(data.showRate);
  EXPECT_TRUE(data.showBanner);
  EXPECT_TRUE(data.showRewardedVideo);
  EXPECT_EQ(data.adsTiming.interstitial, 120);
  EXPECT_EQ(data.adsTiming.video, 30);
  EXPECT_EQ(data.adsPages.levelCom, "ad");
  EXPECT_EQ(data.adsPages.loading, "OFF");
  EXPECT_TRUE(data.exitGame.showAds);
  EXPECT_TRUE(data.bigAdGame.showAds);
  ASSERT_GE(data.moreGameList.size(), 5u);
  EXPECT_TRUE(data.moreGameList.front().showAds);
  // Starts at 1 because the front entry is checked above for its flag alone; the entries after it
  // must each name an app and a store link.
  for (std::size_t i = 1; i < data.moreGameList.size(); ++i) {
    EXPECT_FALSE(data.moreGameList[i].appId.empty());
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means that the link starts with this prefix.
    EXPECT_EQ(data.moreGameList[i].url.rfind("market://details?id=", 0), 0u);
  }
  EXPECT_FALSE(data.versionDisabled);
}

}  // namespace
