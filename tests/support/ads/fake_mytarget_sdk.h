// A scriptable myTarget SDK: it writes down every call in its journal and keeps the views and
// interstitials it made, whose events a test raises (from any thread) as the network would.
//
//   auto sdk = std::make_shared<FakeMyTargetSdk>();
//   SdkSlot<MyTargetSdk>::Install(sdk);
//   ... agent->LoadAd(false, true);
//   sdk->views.back()->AdLoadCompleted.Raise();
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/adapters/mytarget/mytarget_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Stands in for the myTarget SDK, journaling what an adapter asks and keeping the views and
// interstitials it creates. Each created object is owned jointly by the caller and the fake's
// list, so a test can raise its events later, even after it was disposed. They all write to the
// fake's one journal by reference, which puts calls on different ads in a single order but means
// the fake must outlive their use.
class FakeMyTargetSdk : public Adapters::MyTargetSdk {
 public:
  class View : public Adapters::MyTargetView {
   public:
    View(SdkJournal& journal, Adapters::MyTargetAdSize size)
        : MyTargetView(size), journal_(journal) {}
    void Load() override {
      // Size and place are read from the base view at the moment of loading, so the line shows
      // what the adapter had set by then; a later move is not journaled. A 320 by 50 view at 0,100
      // gives "view.Load 320x50 at 0,100".
      journal_.Note("view.Load " + std::to_string(Width) + "x" + std::to_string(Height) + " at " +
                    std::to_string(X) + "," + std::to_string(Y));
    }
    void Start() override { journal_.Note("view.Start"); }
    void Stop() override { journal_.Note("view.Stop"); }
    void Dispose() override {
      journal_.Note("view.Dispose");
      // Thrown after the line is written, so the journal holds the attempt even when disposal
      // fails.
      if (fail_dispose)
        throw std::runtime_error("view gone");
    }
    bool fail_dispose = false;

   private:
    SdkJournal& journal_;
  };

  class Interstitial : public Adapters::MyTargetInterstitialAd {
   public:
    // The slot is kept to end each line, so calls on several interstitials can be told apart; view
    // lines carry no slot.
    Interstitial(SdkJournal& journal, uint32_t slot) : journal_(journal), slot_(slot) {}
    void Load() override { journal_.Note("interstitial.Load " + std::to_string(slot_)); }
    void Show() override { journal_.Note("interstitial.Show " + std::to_string(slot_)); }
    void Dispose() override { journal_.Note("interstitial.Dispose " + std::to_string(slot_)); }

   private:
    SdkJournal& journal_;
    uint32_t slot_;
  };

  std::shared_ptr<Adapters::MyTargetView> CreateView(uint32_t slot, Adapters::MyTargetAdSize size,
                                                     bool refresh) override {
    // The size is left out here and appears only once the view loads. Slot 7 gives "CreateView 7
    // refresh" with refresh on and "CreateView 7" with it off.
    journal.Note("CreateView " + std::to_string(slot) + (refresh ? " refresh" : ""));
    views.push_back(std::make_shared<View>(journal, size));
    return views.back();
  }
  std::shared_ptr<Adapters::MyTargetInterstitialAd> CreateInterstitial(uint32_t slot) override {
    journal.Note("CreateInterstitial " + std::to_string(slot));
    interstitials.push_back(std::make_shared<Interstitial>(journal, slot));
    return interstitials.back();
  }
  void SetUserConsent(bool consent) override {
    journal.Note(std::string("UserConsent ") + (consent ? "1" : "0"));
  }
  void SetUserAgeRestricted(bool restricted) override {
    journal.Note(std::string("UserAgeRestricted ") + (restricted ? "1" : "0"));
  }
  void SetDebugMode(bool debug) override {
    journal.Note(std::string("DebugMode ") + (debug ? "1" : "0"));
  }
  std::string Version() override { return "5.4.2"; }

  SdkJournal journal;
  std::vector<std::shared_ptr<View>> views;
  std::vector<std::shared_ptr<Interstitial>> interstitials;
};

}  // namespace Kelvo::ADS::testing
