/*
 * Holds the pending notifications in memory and writes the whole list to Prefs as JSON after a
 * change. The constructor loads that list and settles what came due while the game was closed;
 * from then on DeliverDue takes due entries out each frame, saves, and delivers them. Delivery and
 * expiry both leave a record and a log line before their handlers run, and delivery also calls the
 * desktop poster if one is set. Ids are assigned here and continue above the highest one loaded.
 */
#include "platform/notify/LocalNotificationService.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"

namespace zx {
namespace {

constexpr int kStoreVersion = 1;
constexpr std::int64_t kMaxStoredId = 1'000'000'000;

// Built on first use and owned by no service, so a poster can be installed before an engine or a
// service exists.
LocalNotificationService::DesktopPoster& Poster() {
  static LocalNotificationService::DesktopPoster poster;
  return poster;
}

nlohmann::json ToJson(const PendingNotification& n) {
  nlohmann::json entry = {{"id", n.id},          {"title", n.title},         {"body", n.body},
                          {"group", n.group},    {"due", n.deliveryTime.ToIso()},
                          {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"reschedule", n.reschedule}};
  // The key is left out when there is no badge, which FromJson reads back as none.
  if (n.badgeNumber) entry["badge"] = *n.badgeNumber;
  return entry;
}

// A stored entry written by this service; anything else gives none.
std::optional<PendingNotification> FromJson(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  // A missing key counts as an empty text, but a key of another type gives none, and the check
  // below then refuses the whole entry.
  const auto text = [&entry](const char* key) -> std::optional<std::string> {
    const auto it = entry.find(key);
    if (it == entry.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  const auto id = entry.find("id");
  const auto title = text("title"), body = text("body"), group = text("group"), due = text("due");
  const auto smallIcon = text("smallIcon"), largeIcon = text("largeIcon");
  // The range is checked in 64 bits before the id is narrowed to int, and the upper bound leaves
  // room for the `id + 1` in Load.
  if (id == entry.end() || !id->is_number_integer() || id->get<std::int64_t>() < 1 ||
      id->get<std::int64_t>() > kMaxStoredId || !title || !body || !group || !due || !smallIcon ||
      !largeIcon)
    return std::nullopt;
  const std::optional<DateTime> when = DateTime::ParseIso(*due);
  if (!when) return std::nullopt;
  PendingNotification n;
  n.id = id->get<int>();
  n.title = *title;
  n.body = *body;
  n.group = *group;
  n.deliveryTime = *when;
  n.smallIcon = *smallIcon;
  n.largeIcon = *largeIcon;
  // Badge and reschedule are optional: a wrong type leaves the default and does not cost the
  // entry.
  if (const auto badge = entry.find("badge"); badge != entry.end() && badge->is_number_integer())
    n.badgeNumber = badge->get<int>();
  if (const auto again = entry.find("reschedule"); again != entry.end() && again->is_boolean())
    n.reschedule = again->get<bool>();
  return n;
}

}  // namespace

LocalNotificationService* LocalNotificationService::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<LocalNotificationService>() : nullptr;
}

LocalNotificationService* LocalNotificationService::Get() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  if (auto* service = engine->GetSystem<LocalNotificationService>()) return service;
  // The constructor may already deliver or expire stored notifications before this returns.
  return &engine->AddSystem(std::make_unique<LocalNotificationService>());
}

void LocalNotificationService::SetDesktopPoster(DesktopPoster poster) { Poster() = std::move(poster); }

LocalNotificationService::LocalNotificationService() {
  Load();
  // What came due while the game was closed was shown by the phone meanwhile.
  const DateTime now = LocalTime::Now();
  // Gives the first frame's clock check a time to compare with.
  lastNow_ = now;
  std::vector<PendingNotification> kept;
  for (const PendingNotification& n : pending_) {
    // The limit is 604800 seconds. An entry due 3 days ago (259200) is delivered, one due 8 days
    // ago (691200) expires, and one exactly 7 days overdue is still delivered. No handler can be
    // registered on this object yet, so none hears of these.
    if (n.deliveryTime > now) kept.push_back(n);
    else if (now - n.deliveryTime > kExpiredAfterSeconds) Expire(n);
    else Deliver(n, true);
  }
  if (kept.size() != pending_.size()) {
    pending_ = std::move(kept);
    Save();
  }
}

void LocalNotificationService::Initialize(const std::vector<NotificationChannel>& channels) {
  for (const NotificationChannel& channel : channels) {
    const auto same = std::find_if(channels_.begin(), channels_.end(),
                                   [&channel](const NotificationChannel& c) { return c.id == channel.id; });
    // A replaced channel keeps its place in the list.
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
  }
}

bool LocalNotificationService::HasChannel(const std::string& id) const {
  return std::any_of(channels_.begin(), channels_.end(), [&id](const NotificationChannel& c) { return c.id == id; });
}

const PendingNotification* LocalNotificationService::Schedule(PendingNotification notification) {
  if (pending_.size() >= kMaxPending) {
    Log::Write("LocalNotifications: \"" + notification.title + "\" not scheduled: " +
               std::to_string(kMaxPending) + " notifications are pending already");
    return nullptr;
  }
  // Overwrites whatever id the caller had set.
  notification.id = nextId_++;
  pending_.push_back(std::move(notification));
  Save();
  // Points into the vector, so a later Schedule, Cancel or delivery can leave it dangling. Callers
  // should copy what they need, such as the id, at once.
  return &pending_.back();
}

bool LocalNotificationService::SetReschedule(int id, bool reschedule) {
  for (PendingNotification& n : pending_) {
    if (n.id != id) continue;
    n.reschedule = reschedule;
    Save();
    return true;
  }
  return false;
}

bool LocalNotificationService::Cancel(int id) {
  const auto erased = std::erase_if(pending_, [id](const PendingNotification& n) { return n.id == id; });
  if (erased) Save();
  return erased > 0;
}

void LocalNotificationService::CancelAll() {
  pending_.clear();
  Save();
}

std::vector<PendingNotification> LocalNotificationService::Pending() const {
  std::vector<PendingNotification> sorted = pending_;
  // Stable, so notifications with the same time keep the order in which they were scheduled.
  std::stable_sort(sorted.begin(), sorted.end(), [](const PendingNotification& a, const PendingNotification& b) {
    return a.deliveryTime < b.deliveryTime;
  });
  return sorted;
}

int LocalNotificationService::AddDeliveredHandler(Handler handler) {
  // Both handler maps draw from one counter, so an id belongs to one handler only and
  // RemoveHandler can erase it from both maps without knowing its kind.
  deliveredHandlers_[nextHandlerId_] = std::move(handler);
  return nextHandlerId_++;
}

int LocalNotificationService::AddExpiredHandler(Handler handler) {
  expiredHandlers_[nextHandlerId_] = std::move(handler);
  return nextHandlerId_++;
}

void LocalNotificationService::RemoveHandler(int handlerId) {
  deliveredHandlers_.erase(handlerId);
  expiredHandlers_.erase(handlerId);
}

void LocalNotificationService::DeliverDue() {
  const DateTime now = LocalTime::Now();
  // Comes before the early return, so the last seen time is updated even in a frame with nothing
  // due.
  NoticeClockGoingBack(now);
  if (std::none_of(pending_.begin(), pending_.end(),
                   [now](const PendingNotification& n) { return n.deliveryTime <= now; }))
    return;
  std::vector<PendingNotification> due;
  // The predicate also copies each due entry out while it is being erased.
  std::erase_if(pending_, [now, &due](const PendingNotification& n) {
    if (n.deliveryTime > now) return false;
    due.push_back(n);
    return true;
  });
  // Saved before any handler runs, so the stored list no longer holds these entries. Handlers may
  // schedule or cancel freely, because the loop below walks the local `due` and not `pending_`.
  Save();
  std::stable_sort(due.begin(), due.end(), [](const PendingNotification& a, const PendingNotification& b) {
    return a.deliveryTime < b.deliveryTime;
  });
  for (const PendingNotification& n : due) Deliver(n, false);
}

// A clock set back leaves the pending notifications at their times: they come
// when the clock reaches them again. Said once per jump.
void LocalNotificationService::NoticeClockGoingBack(DateTime now) {
  if (lastNow_ && now < *lastNow_ && !pending_.empty())
    Log::Write("LocalNotifications: the clock went back from " + lastNow_->ToIso() + " to " + now.ToIso() +
               "; " + std::to_string(pending_.size()) + " pending notification(s) keep their times");
  // Follows the clock backwards too, which keeps the message to one per jump: after 12:00 to 11:00
  // is logged, 11:01 is compared with 11:00.
  lastNow_ = now;
}

void LocalNotificationService::Deliver(const PendingNotification& n, bool whileClosed) {
  Records::Add("notification", n.title);
  Log::Write("LocalNotifications: delivered \"" + n.title + "\" on " + (n.group.empty() ? "no channel" : n.group) +
             (whileClosed ? " while the game was closed (due " + n.deliveryTime.ToIso() + ")" : ""));
  if (Poster()) Poster()(n.title, n.body);
  // Handlers may add or remove handlers: call a copy.
  const auto handlers = deliveredHandlers_;
  for (const auto& [id, handler] : handlers) handler(n);
}

void LocalNotificationService::Expire(const PendingNotification& n) {
  Records::Add("notification expired", n.title);
  Log::Write("LocalNotifications: \"" + n.title + "\" expired unseen (due " + n.deliveryTime.ToIso() + ")");
  const auto handlers = expiredHandlers_;
  for (const auto& [id, handler] : handlers) handler(n);
}

void LocalNotificationService::Load() {
  const std::string stored = Prefs::GetString(kStoreKey);
  if (stored.empty()) return;
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(stored);
  } catch (const std::exception&) {
    data = nullptr;
  }
  // data.end() only stands in when the data is not an object; the test below checks is_object
  // first and looks into `list` last.
  const auto list = data.is_object() ? data.find("pending") : data.end();
  if (!data.is_object() || list == data.end() || !list->is_array()) {
    Log::Write("LocalNotifications: the stored pending notifications are unreadable; kept under " +
               std::string(kUnreadableKey) + " and none are pending");
    // The raw text is copied to the other key before its own is deleted, which also keeps the next
    // Save from overwriting it.
    Prefs::SetString(kUnreadableKey, stored);
    Prefs::DeleteKey(kStoreKey);
    return;
  }
  int skipped = 0;
  for (const nlohmann::json& entry : *list) {
    // The cap holds for stored entries too: of 70 readable ones the first 64 are kept and 6 count
    // as skipped.
    auto n = pending_.size() < kMaxPending ? FromJson(entry) : std::nullopt;
    if (n) {
      // Stored ids need not be in order: 3, 9 and 5 move nextId_ to 4, then 10, and leave it
      // there.
      nextId_ = std::max(nextId_, n->id + 1);
      pending_.push_back(std::move(*n));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Log::Write("LocalNotifications: " + std::to_string(skipped) + " stored notification(s) were not readable and are dropped");
}

// An emptied list is written as an empty array, which Load accepts as readable data with nothing
// pending.
void LocalNotificationService::Save() const {
  nlohmann::json list = nlohmann::json::array();
  for (const PendingNotification& n : pending_) list.push_back(ToJson(n));
  Prefs::SetString(kStoreKey, nlohmann::json{{"version", kStoreVersion}, {"pending", list}}.dump());
}

}  // namespace zx
