#pragma once
#include <string>

// Who the server saw asking: the visitor section as received (`whole`) and
// its third to sixth ';'-separated items.
struct VisitorDetail {
  std::string ipAddress;
  std::string countryCode;
  std::string country;
  std::string city;
  std::string whole;
};
