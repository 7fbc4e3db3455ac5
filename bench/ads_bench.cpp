// The ads data and the promo downloads: parsing a 4 KB ads-data text, and a
// frame of the launched game while picture downloads run against one without.
// The reference ads-data server serves the example folder on 127.0.0.1.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/RatioReporter.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "promo/AdsDataHelper.h"
#include "promo/PromoAddresses.h"
#include "server/AdsDataServer.h"

namespace {

// The shipped text with more listed games, to about 4 KB.
std::string FourKilobyteText() {
  std::string text = AdsDataHelper::defaultServerData();
  const std::size_t more = text.find("#moregames:");
  const std::size_t end = text.find('#', more + 1);
  std::string extra;
  for (int i = 0; text.size() + extra.size() < 4096; ++i)
    extra += "!comid:com.zentharoxgames|appid:game" + std::to_string(i) +
             "|url:market://details?id=com.zentharoxgames.game" + std::to_string(i) + "|extra:icon|show:Yes";
  text.insert(end, extra);
  return text;
}

void BM_ParseAdsData4KB(benchmark::State& state) {
  const std::string text = FourKilobyteText();
  AdsDataHelper helper;
  helper.buildVersion = "1.0";
  for (auto _ : state) {
    helper.Initialize(text);
    benchmark::DoNotOptimize(helper.moreGameList.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseAdsData4KB)->Unit(benchmark::kMicrosecond);

// The launched game (splash and ads object) in a headless engine.
struct LaunchedGame {
  zx::Engine engine;
  LaunchedGame() {
    engine.Launch();
    engine.Advance(0.5);
  }
};

void BM_FrameWithoutDownload(benchmark::State& state) {
  LaunchedGame game;
  for (auto _ : state) game.engine.Frame();
}
BENCHMARK(BM_FrameWithoutDownload)->Unit(benchmark::kMicrosecond);

// Keeps one download of the largest example picture running all the time
// (its bytes only: decoded pictures would pile up in the picture store).
void BM_FrameWhileADownloadRuns(benchmark::State& state) {
  zx::AdsDataServer server;
  std::string error;
  if (!server.Start({std::string(ZX_SOURCE_DIR) + "/server/example", "127.0.0.1", 0}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  LaunchedGame game;
  zx::HttpClient& client = *zx::HttpClient::Current();
  const std::string url = server.PictureFolderUrl() + "ironfistalleyBigAd.jpg";
  zx::HttpRequestPtr request = client.Get(url, zx::HttpClient::PictureLimits());
  int downloads = 0;
  for (auto _ : state) {
    game.engine.Frame();
    if (request->IsDone()) {
      if (!request->result().ok) state.SkipWithError(request->result().error.c_str());
      request = client.Get(url, zx::HttpClient::PictureLimits());
      ++downloads;
    }
  }
  state.counters["downloads"] = downloads;
}
BENCHMARK(BM_FrameWhileADownloadRuns)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zx::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("frame cost with a download running / without", "BM_FrameWhileADownloadRuns",
                      "BM_FrameWithoutDownload");
  benchmark::Shutdown();
  return 0;
}
