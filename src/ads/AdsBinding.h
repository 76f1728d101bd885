// The ad bridge's part of a session's services: bound and cleared by the
// ServiceBinder (core/ServiceBinder.h) together with core's.
//
//   services.Also(std::make_unique<AdsBinding>(&host, &clock, &scene.log()));
#pragma once

#include "ads/AdCtrl.h"
#include "core/ServiceBinder.h"

class AdsBinding : public BoundService {
  public:
    AdsBinding(IHostActivity* host, IWallClock* clock, Log* log)
        : _host(host), _clock(clock), _log(log) {}
    void Bind() override { AdCtrl::Configure(_host, _clock, _log); }
    void Clear() override { AdCtrl::Reset(); }

  private:
    IHostActivity* _host;
    IWallClock* _clock;
    Log* _log;
};
