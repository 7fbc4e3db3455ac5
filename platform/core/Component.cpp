/*
 * Connects a component to the services around it: memory from the record pools, its name from the
 * class database, and coroutines and delayed calls from the current engine's scheduler. The
 * scheduler calls do nothing when there is no current engine, and mostly pass the component's id
 * rather than the component.
 */
#include "platform/core/Component.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RecordPools.h"
#include "platform/core/World.h"

namespace zx {

namespace {
// The alignment plain new promises. Types that need more go to the align_val_t overloads, so the
// overloads without one can use this value for both allocating and freeing.
constexpr std::size_t kPlainAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}  // namespace

void* Component::operator new(std::size_t size) { return RecordPools::Allocate(size, kPlainAlignment); }
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
  return RecordPools::Allocate(size, static_cast<std::size_t>(alignment));
}
// Ignores the size the compiler passes and goes by kind, so kind must describe the very type being
// built.
void* Component::operator new(std::size_t, const RecordKind& kind) { return RecordPools::Allocate(kind); }
void* Component::operator new(std::size_t, std::align_val_t, const RecordKind& kind) {
  return RecordPools::Allocate(kind);
}
// Also receives blocks allocated through a kind, because an ordinary delete expression carries no
// kind. Size and alignment must therefore lead back to the same block layout.
void Component::operator delete(void* block, std::size_t size) noexcept {
  RecordPools::Free(block, size, kPlainAlignment);
}
void Component::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  RecordPools::Free(block, size, static_cast<std::size_t>(alignment));
}
// The language calls this form only when a constructor throws after the matching new with a kind.
void Component::operator delete(void* block, const RecordKind& kind) noexcept {
  RecordPools::Free(block, kind.size, kind.alignment);
}
void Component::operator delete(void* block, std::align_val_t, const RecordKind& kind) noexcept {
  RecordPools::Free(block, kind.size, kind.alignment);
}

std::string Component::ClassName() const { return ClassDB::Get().NameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  // Leaves early so that the world is refreshed only on a real change; the flag is set first, so
  // the refresh sees the new state.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->world().RefreshComponent(*this);
}

void Component::StartCoroutine(Routine routine) {
  // Without an engine the routine is dropped, not kept for later.
  if (Engine* e = Engine::Current()) e->scheduler().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->scheduler().StopAll(id_);
}

void Component::Invoke(const std::string& method, float delaySeconds) {
  if (Engine* e = Engine::Current()) e->scheduler().Invoke(id_, method, delaySeconds);
}

void Component::CancelInvoke() {
  // Null stands where the overload below passes a name: no single method is picked out.
  if (Engine* e = Engine::Current()) e->scheduler().CancelInvoke(id_, nullptr);
}

void Component::CancelInvoke(const std::string& method) {
  if (Engine* e = Engine::Current()) e->scheduler().CancelInvoke(id_, &method);
}

bool Component::IsInvoking(const std::string& method) const {
  Engine* e = Engine::Current();
  return e && e->scheduler().IsInvoking(id_, method);
}

// Reports the object's state in the hierarchy; this component's own enabled flag plays no part.
Value Component::Present() const { return Value(object_->activeInHierarchy()); }

}  // namespace zx
