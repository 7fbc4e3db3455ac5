#pragma once
#include <string>

// Where the promo panels find what they need from the layers above them,
// reached by name (the ads services sit in a folder that uses this one).
class PromoAddresses {
public:
  PromoAddresses() = delete;

  // The promo picture folder: the placement policy's `imagePathUrl` while it
  // runs, else the service configuration's `JAds.imagePathUrl`.
  static std::string ImageFolder();
  // Opens an address with the system; an empty one is ignored.
  static void Open(const std::string& url);
};
