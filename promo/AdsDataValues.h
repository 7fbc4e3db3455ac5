/*
 * Specialises ValueTraits for each ads-data record: To lists the fields and From reads such a list
 * back. Game entries, timings and visitor details share detail::ReadRecord, which can leave its
 * targets half filled, so their From fills a local record and hands it over once the whole list
 * has been read. The field order in To and From must match, or a value would come back in another
 * field.
 */
#pragma once
// How the ads-data records cross the class database (the driver's `get` and
// `set`, scene configuration): each as a list of its fields in declared order,
// e.g. a game entry as ["com.maker", "game", "market://...", "icon", true].
#include <array>

#include "platform/core/Convert.h"
#include "promo/AdsPages.h"
#include "promo/Adstiming.h"
#include "promo/MoreGameDetail.h"
#include "promo/VersionToDisable.h"
#include "promo/VisitorDetail.h"

namespace zx {
namespace detail {
// Reads a list of exactly `N` items into the fields pointed at.
template <std::size_t N, class... F>
bool ReadRecord(const Value& v, std::string& err, F*... fields) {
  // The length is checked before any field is touched: with N = 5, a list of 4 is refused with
  // "expected a list of 5 items".
  if (!v.Is<std::vector<Value>>() || v.As<std::vector<Value>>().size() != N) {
    err = "expected a list of " + std::to_string(N) + " items";
    return false;
  }
  const auto& items = v.As<std::vector<Value>>();
  std::size_t i = 0;
  // The fold runs left to right and stops at the first item that fails, with the fields before it
  // already written. Each field uses up one item, so callers must pass no more than N pointers.
  return (ValueTraits<F>::From(items[i++], *fields, err) && ...);
}
}  // namespace detail

template <>
struct ValueTraits<MoreGameDetail> {
  static Value To(const MoreGameDetail& d) {
    return std::vector<Value>{d.comId, d.appId, d.url, d.extraImageName, d.showAds};
  }
  static bool From(const Value& v, MoreGameDetail& out, std::string& err) {
    MoreGameDetail d;
    if (!detail::ReadRecord<5>(v, err, &d.comId, &d.appId, &d.url, &d.extraImageName, &d.showAds)) return false;
    out = std::move(d);
    return true;
  }
};

template <>
struct ValueTraits<Adstiming> {
  static Value To(const Adstiming& t) { return std::vector<Value>{t.interstitial, t.video}; }
  static bool From(const Value& v, Adstiming& out, std::string& err) {
    Adstiming t;
    if (!detail::ReadRecord<2>(v, err, &t.interstitial, &t.video)) return false;
    out = t;
    return true;
  }
};

template <>
struct ValueTraits<AdsPages> {
  static Value To(const AdsPages& pages) {
    std::vector<Value> out;
    // InOrder has no const form, hence the cast; the codes are just read through it.
    for (const std::string* code : const_cast<AdsPages&>(pages).InOrder()) out.emplace_back(*code);
    return out;
  }
  static bool From(const Value& v, AdsPages& out, std::string& err) {
    std::vector<std::string> codes;
    // The codes are converted and counted before `out` is touched, so a refused list leaves it
    // unchanged. A page without a code still needs its own empty string in the list.
    if (!ValueTraits<std::vector<std::string>>::From(v, codes, err)) return false;
    if (codes.size() != AdsPages::kCount) {
      err = "expected a list of 12 page codes";
      return false;
    }
    auto fields = out.InOrder();
    for (std::size_t i = 0; i < AdsPages::kCount; ++i) *fields[i] = codes[i];
    return true;
  }
};

template <>
struct ValueTraits<VisitorDetail> {
  static Value To(const VisitorDetail& d) {
    return std::vector<Value>{d.ipAddress, d.countryCode, d.country, d.city, d.whole};
  }
  static bool From(const Value& v, VisitorDetail& out, std::string& err) {
    VisitorDetail d;
    if (!detail::ReadRecord<5>(v, err, &d.ipAddress, &d.countryCode, &d.country, &d.city, &d.whole)) return false;
    out = std::move(d);
    return true;
  }
};

template <>
struct ValueTraits<VersionToDisable> {
  // The version texts cross as the list itself, of no fixed length, not wrapped in a one-field
  // record.
  static Value To(const VersionToDisable& d) { return ValueTraits<std::vector<std::string>>::To(d.ver); }
  static bool From(const Value& v, VersionToDisable& out, std::string& err) {
    return ValueTraits<std::vector<std::string>>::From(v, out.ver, err);
  }
};

}  // namespace zx
