// Where a service header's calls go: to the screen that installed itself behind them, or, while
// none has (a run without windows), to the service's own defaults, which show nothing. And what the
// rules leave to the screens to decide, which a stand-in decides in their place for a while.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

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

// Puts `view` behind a service for as long as it lives (nullptr: the service's defaults) and puts
// back what it found when it goes, so stand-ins nest:
//     const ViewStandIn<CombatView, InstallCombatView> nothingDrawn(nullptr);
template <class View, View* (*Install)(View*)>
class ViewStandIn {
public:
    explicit ViewStandIn(View* view) : putBack_(Install(view)) {}
    ~ViewStandIn() { Install(putBack_); }
    ViewStandIn(const ViewStandIn&) = delete;
    ViewStandIn& operator=(const ViewStandIn&) = delete;

private:
    View* putBack_;
};

// One thing the rules leave to the screens to decide, called as a function. It starts as the rules'
// own decision; the screens install theirs and a stand-in installs its own for a while.
template <class Signature>
class Decision;

template <class Result, class... Args>
class Decision<Result(Args...)> {
public:
    using Maker = std::function<Result(Args...)>;
    Decision(Maker rulesOwn) : maker_(std::move(rulesOwn)) {}
    Result operator()(Args... args) const { return maker_(std::forward<Args>(args)...); }
    // Puts `maker` in place and returns what stood there.
    Maker Install(Maker maker)
    {
        std::swap(maker_, maker);
        return maker;
    }

private:
    Maker maker_;
};

// Decides `decision` by `maker` for as long as it lives, and puts back what it found when it goes:
//     const DecisionStandIn pick(CombatDecisionsInForce().pickEnemyAbility, FirstOfferedAbility);
template <class Signature>
class DecisionStandIn {
public:
    DecisionStandIn(Decision<Signature>& decision, std::type_identity_t<std::function<Signature>> maker)
        : decision_(decision), putBack_(decision.Install(std::move(maker)))
    {
    }
    ~DecisionStandIn() { decision_.Install(std::move(putBack_)); }
    DecisionStandIn(const DecisionStandIn&) = delete;
    DecisionStandIn& operator=(const DecisionStandIn&) = delete;

private:
    Decision<Signature>& decision_;
    std::function<Signature> putBack_;
};
