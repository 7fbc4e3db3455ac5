// The ads-data server as a module that `zentharox ads-server` opens: the
// HTTP and TLS libraries it links (cpp-httplib, OpenSSL, which sets itself
// up as it loads) would otherwise be loaded, and set up, at every start of
// the game, which never serves.
#include <string>

#include "server/AdsDataServer.h"

extern "C" int zx_ads_server_main(int argc, const std::string* args) { return zx::AdsDataServer::Main(argc, args); }
