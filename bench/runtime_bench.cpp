// Costs of the engine runtime core: the frame walk against plain virtual
// calls, calls by name, frames with many waiting routines, and frames that
// do or do not commit preferences.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/IdleWaiter.h"
#include "bench/LongNamedPingTarget.h"
#include "bench/PrefsWriter.h"
#include "bench/RatioReporter.h"
#include "bench/TempPrefsFile.h"
#include "bench/TickCounter.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/prefs/SqlitePreferenceStore.h"

// Every allocation in this program is counted, so that a benchmark can say
// how many happened per frame.
namespace {
// Benchmarks read this before and after a loop and use the difference. Relaxed order is enough
// because the count guards no other data.
std::atomic<std::uint64_t> gAllocations{0};

// malloc may answer a request for zero bytes with null, which would look like a failure here, so
// at least one byte is asked for.
void* CountedAllocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  // aligned_alloc expects a size that is a multiple of the alignment, so the size is rounded up:
  // 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
// The nothrow forms must report failure as null, so they count for themselves and do not go
// through CountedAllocate, which throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc both goes back through free, so every delete form is
// the same. Frees are not counted: the counter is a running total, not the number of live blocks.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace zx::bench {
namespace {

constexpr int kDispatchComponents = 10'000;
constexpr int kWaitingRoutines = 1'000;

EngineOptions QuietOptions() {
  EngineOptions options;
  options.culture = "en-US";
  return options;
}

// Allocations per iteration over the benchmark loop that just ran.
void ReportAllocations(benchmark::State& state, std::uint64_t before, const char* name) {
  // Call this after the loop, when the iteration count is final. 2,500 allocations over 1,000
  // iterations give 2.5. The counter covers the whole process, so setup between the earlier
  // reading and the loop would be charged to the iterations too.
  const double per = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
  state.counters[name] = per;
}

// ---- Per-frame dispatch ----------------------------------------------------

std::vector<TickCounter*> FillWorld(World& world) {
  // These pointers do not own the components, so the engine holding the world has to outlive them.
  // Callers declare the engine first, which destroys it last.
  std::vector<TickCounter*> counters;
  counters.reserve(kDispatchComponents);
  for (int i = 0; i < kDispatchComponents; ++i)
    counters.push_back(&world.CreateObject("Counter").AddComponent<TickCounter>());
  return counters;
}

void BM_WorldRunUpdate(benchmark::State& state) {
  Engine engine(QuietOptions());
  const std::vector<TickCounter*> counters = FillWorld(engine.world());
  engine.Frame();  // Start, so that Update runs
  // Only the update walk is timed, not a whole Frame().
  for (auto _ : state) engine.world().RunUpdate();
  // One item is one component's update, 10,000 per iteration, so the items per second can be set
  // directly against the two plain loops below.
  state.SetItemsProcessed(state.iterations() * kDispatchComponents);
  benchmark::DoNotOptimize(counters.front()->ticks);
}
BENCHMARK(BM_WorldRunUpdate)->Unit(benchmark::kMicrosecond);

// The same components, called straight through their base class.
void BM_PlainVirtualLoopSameObjects(benchmark::State& state) {
  Engine engine(QuietOptions());
  const std::vector<TickCounter*> counters = FillWorld(engine.world());
  // Converted to base pointers before timing starts, so the loop measures the virtual calls and
  // not the conversion. No Frame() is needed first, since Update is called here directly and not
  // by the world.
  const std::vector<Component*> objects(counters.begin(), counters.end());
  for (auto _ : state) {
    for (Component* c : objects) c->Update();
    // Makes the compiler assume that memory is read here, so it cannot drop or merge the
    // components' writes across iterations.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kDispatchComponents);
}
BENCHMARK(BM_PlainVirtualLoopSameObjects)->Unit(benchmark::kMicrosecond);

// Objects allocated back to back, outside any world: the best case for a plain loop.
void BM_PlainVirtualLoopFreshObjects(benchmark::State& state) {
  // owned keeps the components alive while objects lists the same ones as raw base pointers, so
  // the timed loop has the same form as the one above.
  std::vector<std::unique_ptr<TickCounter>> owned;
  std::vector<Component*> objects;
  for (int i = 0; i < kDispatchComponents; ++i) {
    owned.push_back(std::make_unique<TickCounter>());
    objects.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (Component* c : objects) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kDispatchComponents);
}
BENCHMARK(BM_PlainVirtualLoopFreshObjects)->Unit(benchmark::kMicrosecond);

// ---- Calls by name ---------------------------------------------------------

void BM_ClassDBCallNoArguments(benchmark::State& state) {
  Engine engine(QuietOptions());
  TickCounter& target = engine.world().CreateObject("Target").AddComponent<TickCounter>();
  const ClassDB& db = ClassDB::Get();
  // Built once outside the loop, so that making the string is neither timed nor counted.
  const std::string method = "Ping";
  // Read after the engine and target exist, which leaves their allocations out of the figure.
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(db.Call(target, method, {}, nullptr, nullptr));
  ReportAllocations(state, before, "allocs_per_call");
  // No frame runs in this benchmark, so the ticks must come from Ping, one per iteration. Without
  // this check, a call that failed to find its method would pass as a fast result.
  if (target.ticks != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("Ping was not called");
}
BENCHMARK(BM_ClassDBCallNoArguments);

// The same call by name as above, on a class with a longer name, so the two allocation figures can
// be compared.
void BM_ClassDBCallLongClassName(benchmark::State& state) {
  Engine engine(QuietOptions());
  auto& target = engine.world().CreateObject("Target").AddComponent<LongNamedPingTarget>();
  const ClassDB& db = ClassDB::Get();
  const std::string method = "Ping";
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(db.Call(target, method, {}, nullptr, nullptr));
  ReportAllocations(state, before, "allocs_per_call");
  if (target.pings != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("Ping was not called");
}
BENCHMARK(BM_ClassDBCallLongClassName);

void BM_ClassDBCallTwoIntegers(benchmark::State& state) {
  Engine engine(QuietOptions());
  TickCounter& target = engine.world().CreateObject("Target").AddComponent<TickCounter>();
  const ClassDB& db = ClassDB::Get();
  const std::string method = "Add";
  // The arguments and the result live outside the loop and are reused, so building the vector is
  // not charged to the call.
  const std::vector<Value> args{Value(2), Value(3)};
  Value result;
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(db.Call(target, method, args, &result, nullptr));
  ReportAllocations(state, before, "allocs_per_call");
  // The type is tested before the value is read. Only the last call's result is looked at: 2 + 3
  // must give the integer 5.
  if (!result.Is<std::int64_t>() || result.As<std::int64_t>() != 5) state.SkipWithError("Add gave a wrong result");
}
BENCHMARK(BM_ClassDBCallTwoIntegers);

// ---- Waiting routines --------------------------------------------------------

void AddWaiters(Engine& engine) {
  for (int i = 0; i < kWaitingRoutines; ++i) engine.world().CreateObject("Waiter").AddComponent<IdleWaiter>();
  engine.Frame();  // Start begins the routines
  engine.Frame();  // and one frame with them waiting, for any first-use growth
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  Engine engine(QuietOptions());
  AddWaiters(engine);
  // Expects one routine for each waiter. An error set before the loop keeps its body from running,
  // so no time is reported for a half-filled scheduler.
  if (engine.scheduler().RoutineCount() != kWaitingRoutines) state.SkipWithError("routines did not start");
  const std::uint64_t before = gAllocations.load();
  for (auto _ : state) engine.Frame();
  ReportAllocations(state, before, "allocs_per_frame");
  // Counted again after the loop, so the report shows whether the routines were still waiting at
  // the end.
  state.counters["routines"] = static_cast<double>(engine.scheduler().RoutineCount());
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);

// The scheduler's share of that frame alone.
void BM_SchedulerFrameWaits(benchmark::State& state) {
  Engine engine(QuietOptions());
  AddWaiters(engine);
  const std::uint64_t before = gAllocations.load();
  // Runs only the scheduler's pass over frame waits. AddWaiters has already run two full frames,
  // so the routines exist by now.
  for (auto _ : state) engine.scheduler().RunFrameWaits();
  ReportAllocations(state, before, "allocs_per_pass");
}
BENCHMARK(BM_SchedulerFrameWaits)->Unit(benchmark::kMicrosecond);

// ---- Preference commits ------------------------------------------------------

// Write system calls made by this process so far (from /proc/self/io).
long WriteSyscalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  // Reading by whitespace leaves the colon on the key: a line "syscw: 42" gives "syscw:" and 42.
  // If the file cannot be read or has no such line, the result is -1.
  while (io >> key >> value)
    if (key == "syscw:") return value;
  return -1;
}

void RunPrefsFrames(benchmark::State& state, int writesPerFrame) {
  // Declared before the store and the engine, so it is destroyed after them and the file outlasts
  // its user.
  TempPrefsFile file;
  std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(file.path());
  // Taken before ownership moves through the options into the engine, because the store is asked
  // about pending writes after the loop.
  SqlitePreferenceStore* sqlite = store.get();
  // Without a file behind the store, the frames would have no commits to measure.
  if (!sqlite->IsPersistent()) {
    state.SkipWithError("the preference store could not open its file");
    return;
  }
  EngineOptions options = QuietOptions();
  options.prefs = std::move(store);
  Engine engine(std::move(options));
  engine.world().CreateObject("Writer").AddComponent<PrefsWriter>().writesPerFrame = writesPerFrame;
  // These frames run before the starting counts are read, so first-frame work stays out of the
  // averages.
  engine.Frame();
  engine.Frame();

  const long writesBefore = WriteSyscalls();
  const std::uint64_t allocationsBefore = gAllocations.load();
  for (auto _ : state) engine.Frame();
  const long writesAfter = WriteSyscalls();
  ReportAllocations(state, allocationsBefore, "allocs_per_frame");
  // The count covers the whole process: 30 write calls over 10 frames give 3.
  state.counters["write_syscalls_per_frame"] =
      static_cast<double>(writesAfter - writesBefore) / static_cast<double>(state.iterations());
  // 0 means the last frame left nothing uncommitted, so its writing was done within the timed
  // loop.
  state.counters["pending_after_frame"] = sqlite->HasPendingWrites() ? 1 : 0;
}

void BM_FrameCommitting10PrefWrites(benchmark::State& state) { RunPrefsFrames(state, 10); }
BENCHMARK(BM_FrameCommitting10PrefWrites)->Unit(benchmark::kMicrosecond);

// The baseline for the benchmark above: the same engine, store and writer component, with zero
// writes per frame.
void BM_FrameWithoutPrefWrites(benchmark::State& state) { RunPrefsFrames(state, 0); }
BENCHMARK(BM_FrameWithoutPrefWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx::bench

namespace zx::bench {
// The benchmarks look methods up by these strings, so a name changed here must change there too.
ZX_REGISTER(TickCounter) {
  c.method("Ping", &TickCounter::Ping);
  c.method("Add", &TickCounter::Add);
}
ZX_REGISTER(LongNamedPingTarget) { c.method("Ping", &LongNamedPingTarget::Ping); }
}  // namespace zx::bench

// A main of its own is needed because the reporter is used again after the run, to compare
// results.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zx::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Must follow the run, which supplies the results. The names have to match the registered
  // benchmark functions.
  reporter.PrintRatio("dispatch ratio", "BM_WorldRunUpdate", "BM_PlainVirtualLoopSameObjects");
  reporter.PrintRatio("dispatch ratio against fresh objects", "BM_WorldRunUpdate", "BM_PlainVirtualLoopFreshObjects");
  benchmark::Shutdown();
  return 0;
}
