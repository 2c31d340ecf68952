#include "platform/network/network.h"

#include "platform/network/http.h"
#include "platform/network/picture_file.h"

template <class T>
Request<T> Network::Transfer(std::string_view call, std::function<T()> work) const {
  return IsReachable() ? AnswerFromWorker<T>(call, std::move(work)) : Refuse<T>(call, "there is no network");
}

Request<> Network::Probe() const {
  return Transfer<Done>("probe", [this, address = settings.probeAddress] {
    if (!address.empty()) Http::Get(address, {}, abandoned);
    return Done{};
  });
}

Request<std::string> Network::Get(const std::string& address) const {
  return Transfer<std::string>("http.get", [this, address] { return Http::Get(address, {}, abandoned); });
}

Request<std::string> Network::GetPicture(const std::string& address) const {
  return Transfer<std::string>("http.picture",
                               [this, address] { return PictureFile::ToPng(Http::Get(address, {}, abandoned)); });
}
