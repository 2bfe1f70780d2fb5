// Where a service header's calls go: to the screen that installed itself behind them, or, while
// none has (a run without windows), to the service's own defaults, which show nothing.
#pragma once

template <class Service>
class ServiceSlot {
public:
    // Puts `service` behind the calls (not owned); nullptr gives them back to the defaults. Returns
    // what stood there before (nullptr for the defaults), for a run that stands in for a while.
    Service* Install(Service* service)
    {
        Service* previous = installed_ == &defaults_ ? nullptr : installed_;
        installed_ = service ? service : &defaults_;
        return previous;
    }
    Service* operator->() const { return installed_; }
    Service& operator*() const { return *installed_; }

private:
    Service defaults_;
    Service* installed_ = &defaults_;
};
